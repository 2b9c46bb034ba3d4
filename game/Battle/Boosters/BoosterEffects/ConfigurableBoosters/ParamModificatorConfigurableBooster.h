#pragma once

#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/ConfigurableBooster.h"
#include "game/Battle/Boosters/Data/ConfigurableBoosters/ParamModificatorConfigurableBoosterData.h"

namespace game {

// Timed stacks of a parameter modifier: each entry's stacks are added to the unit's modifier from this
// booster's slot, and taken back as they run out.
class ParamModificatorConfigurableBooster
    : public ConfigurableBooster<ParamModificatorConfigurableBoosterData> {
public:
    using ConfigurableBooster::ConfigurableBooster;

    void Activate(Unit* unit) override;

protected:
    void OnAddStacks(float stackCount) override;
    void OnRemoveStacks(float stackCount) override;
    Unit* TargetUnit() const { return _unit; }

private:
    Unit* _unit = nullptr;
};

}  // namespace game
