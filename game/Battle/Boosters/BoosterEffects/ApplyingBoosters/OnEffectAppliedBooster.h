#pragma once

#include "game/Battle/Boosters/BoosterEffects/Abstractions/ApplicatorBooster.h"
#include "game/Battle/Boosters/Data/ApplyingBoosters/OnEffectAppliedBoosterData.h"

namespace game {

// Waits for the first trigger effect to be added to its unit, then applies its boosters there; removing
// a trigger effect takes them back. After one trigger it waits again only once its scope has changed.
class OnEffectAppliedBooster final : public ApplicatorBooster<OnEffectAppliedBoosterData> {
public:
    OnEffectAppliedBooster(const OnEffectAppliedBoosterData& data, ILocksResolver& locksResolver,
                           float stackCount, EquipType sourceSlot)
        : ApplicatorBooster(data, locksResolver, stackCount, sourceSlot) {}

    // Whether it still waits for a trigger effect.
    bool IsWaiting() const { return !_sub.IsEmpty(); }

    void Activate(Unit* unit) override;
    void Stop(Unit* unit) override;
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;
    void OnEffectRemoved(const EffectRemovedEvent& e) override;

private:
    void Listen(Unit* unit);

    engine::ISubscriber<EffectAddedEvent>* _addSubscriber = nullptr;
    engine::Subscription _sub;
};

}  // namespace game
