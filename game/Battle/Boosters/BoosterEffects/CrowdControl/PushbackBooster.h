#pragma once

#include <memory>

#include "game/Battle/Boosters/Data/CrowdControl/PushbackBoosterData.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"

namespace engine {
class Container;
}

namespace game {

class EquipmentModule;
class IDefinitionsProvider;
class PartsUpgradeModule;
class PushbackActiveSkill;

// Throws back the enemies around the player character once, when added, with the numbers of the
// equipped pushback gadget's level (level 0, tier 1 without one); the push announces nothing. Leaves the
// holder at its first tick.
class PushbackBooster final : public TypedBoosterEffect<PushbackBoosterData> {
public:
    PushbackBooster(const PushbackBoosterData& data, ILocksResolver& locksResolver,
                    IDefinitionsProvider& definitionsProvider, EquipmentModule& equipmentModule,
                    PartsUpgradeModule& upgradeModule, engine::Container& objectResolver,
                    EquipType sourceSlot);
    ~PushbackBooster() override;

    int TimeLeft() const override { return 0; }
    float NormalizedTime() const override { return 1; }
    void Activate(Unit* unit) override;
    void Reactivate(Unit*, bool) override {}
    void Stop(Unit*) override {}
    bool Tick(Unit*, float) override { return false; }

private:
    IDefinitionsProvider& _definitionsProvider;
    EquipmentModule& _equipmentModule;
    PartsUpgradeModule& _upgradeModule;
    engine::Container& _objectResolver;
    // Kept while the booster lives: the effects it showed belong to it.
    std::unique_ptr<PushbackActiveSkill> _skill;
};

}  // namespace game
