#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ModifyingParametersBooster.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/Weapons/WeaponTagSet.h"

namespace game {

class IEntityWithModifiableParameters;

// An effect whose modifier the holder folds when ShouldApply accepts it.
class IModifyParametersBoosterWithModificator {
public:
    virtual ~IModifyParametersBoosterWithModificator() = default;
    // Its current contribution.
    virtual float GetModifier() const = 0;
    // Whether it counts for this parameter, stage kind, enemy tag (empty: none), weapon tags, slot,
    // weapon kind and modifiable entity (null: none).
    virtual bool ShouldApply(ParamType paramType, ModificatorType modificatorType, std::string_view enemyTag,
                             const WeaponTagSet& weaponTags, EquipType sourceSlot, WeaponType weaponType,
                             const IEntityWithModifiableParameters* modifiedEntity) const = 0;
};

// The ordinary stat modifier: value x its active stacks while its conditions hold, for the weapons,
// enemies, slots and entities its definition targets; shows its visual on the unit's booster anchor.
class ParamModificatorBooster : public ModifyingParametersBooster<ParamModificatorBoosterData>,
                                public IModifyParametersBoosterWithModificator {
public:
    ParamModificatorBooster(const ParamModificatorBoosterData& data, ILocksResolver& locksResolver,
                            float stackCount, EquipType sourceSlot);

    // 0 unless its conditions hold; else value x (stacks - disabled stacks), not below 0 stacks.
    float GetModifier() const override;
    bool ShouldApply(ParamType paramType, ModificatorType modificatorType, std::string_view enemyTag,
                     const WeaponTagSet& weaponTags, EquipType sourceSlot, WeaponType weaponType,
                     const IEntityWithModifiableParameters* modifiedEntity) const override;
    // Leaves `count` stacks out of the modifier (enabled false) or takes them back in.
    void SetStacksEnabled(bool enabled, float count);

    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    bool Tick(Unit* unit, float deltaTime) override;
    void Stop(Unit* unit) override;

private:
    // Takes the visual from the unit's pool to its booster anchor when there is none.
    void TakeVisual(Unit* unit);

    engine::Ref<engine::Transform> _effect;
    float _disabledStackCount = 0;
};

}  // namespace game
