#pragma once

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/Health.h"

namespace game {

class PlayerBase;

// The player character's health: an effect that raises MaxHealth raises the maximum without rescaling
// the value, and heals (forced) by what the effect adds.
class PlayerHealth : public Health {
public:
    PlayerHealth(PlayerBase& player, float currentValue, IAnimatorForHealth* animator,
                 ISoundPlayerForHealth* soundPlayer, IEffectPlayerForHealth* effectPlayer,
                 engine::ISubscriber<EffectAddedEvent>& effectAdded);

    // Whether the effect is a parameter modifier of MaxHealth that this health follows.
    virtual bool IsAppliedToHealth(const BoosterEffect& effect) const;
    void Dispose() override;

private:
    void OnEffectAdded(const EffectAddedEvent& e);

    PlayerBase& _player;
    engine::Subscription _subscription;
};

}  // namespace game
