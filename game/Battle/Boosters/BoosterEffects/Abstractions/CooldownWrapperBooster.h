#pragma once

#include "game/Battle/Boosters/BoosterEffects/Abstractions/WithCooldownBooster.h"
#include "game/Data/Booster/Abstractions/WithCooldownBoosterData.h"

namespace game {

// Applies its boosters once and lives on until the cooldown after they all ended: until then a re-add of
// its definition changes nothing.
class CooldownWrapperBooster final : public WithCooldownBooster<CooldownWrapperBoosterData> {
public:
    CooldownWrapperBooster(const CooldownWrapperBoosterData& data, ILocksResolver& locksResolver,
                           float stackCount, EquipType sourceSlot);

    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    bool Tick(Unit* unit, float deltaTime) override;
    void OnEffectRemoved(const EffectRemovedEvent& e) override;

protected:
    void Start() override;
    void OnCooldownEnd() override;

private:
    bool _isActive = false;
};

}  // namespace game
