#pragma once

#include "game/Battle/Boosters/BoosterEffects/Abstractions/WithCooldownBooster.h"
#include "game/Data/Booster/Abstractions/WithCooldownBoosterData.h"

namespace game {

// Applies its boosters on activation, and again each time all of them have ended and the cooldown has
// passed. Acts only when made in a battle scene's scope; elsewhere it stays inert.
class IntervalBooster final : public WithCooldownBooster<IntervalBoosterData> {
public:
    // `scope` is the scope of the holder that made it; may be null.
    IntervalBooster(const IntervalBoosterData& data, ILocksResolver& locksResolver, float stackCount,
                    EquipType sourceSlot, engine::Container* scope);

    void Activate(Unit* unit) override;

protected:
    void OnCooldownEnd() override;

private:
    engine::Container* _scope;
};

}  // namespace game
