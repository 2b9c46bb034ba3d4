#pragma once

#include "game/Battle/Boosters/BoosterEffects/Abstractions/StateBooster.h"
#include "game/Battle/Boosters/Data/CrowdControl/StunStateBoosterData.h"

namespace game {

// While it is its enemy's current state, the enemy stands still: no animation speed, no attack, no
// navigation speed, optionally dancing. Leaving restores what its own entering saved. Does nothing to
// units that are not enemies.
class StunStateBooster final : public StateBooster<StunStateBoosterData> {
public:
    StunStateBooster(const StunStateBoosterData& data, ILocksResolver& locksResolver, EquipType sourceSlot)
        : StateBooster(data, locksResolver, sourceSlot) {}

    void OnEnter(Unit* unit) override;
    void OnExit(Unit* unit) override;

private:
    float _speedMultiplier = 1;
    float _startMoveSpeed = 0;
    float _startAttackSpeed = 0;
};

}  // namespace game
