#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Boosters/BoosterEffects/ConfigurableBoosters/ParamModificatorConfigurableBooster.h"

namespace game {

class BoosterIntensityIndicator;

// A parameter-stack booster whose stacks also light its shared visual's intensity indicator on the weapon
// of its slot, full at the stack limit of its first add.
class WarmUpBooster final : public ParamModificatorConfigurableBooster {
public:
    WarmUpBooster(const WarmUpBoosterData& data, ILocksResolver& locksResolver, EquipType sourceSlot,
                  float stacksLimit, engine::Transform* target)
        : ParamModificatorConfigurableBooster(data, locksResolver, sourceSlot),
          _stacksLimit(stacksLimit),
          _target(target) {}

    void Activate(Unit* unit) override;
    void OnScopeChanged(Unit* unit, engine::Container& resolver) override;
    BoosterIntensityIndicator* Indicator() const;

    // The transform of the player's weapon in `slot`, or null for another unit or no weapon.
    static engine::Transform* WeaponTransform(Unit* unit, EquipType slot);

protected:
    void OnAddStacks(float stackCount) override;
    void OnRemoveStacks(float stackCount) override;

private:
    float _stacksLimit;
    engine::Ref<engine::Transform> _target;
    engine::Ref<BoosterIntensityIndicator> _indicator;
};

}  // namespace game
