/*
 * Narrows a stat modifier to a set of equipment slots: the slot of the value being computed is
 * checked first, and the regular matching rules then decide the rest.
 */
#pragma once

#include "game/Battle/Boosters/BoosterEffects/ModifyingParametersBoosters/ParamModificatorBooster.h"
#include "game/Data/Booster/ModifyingParameters/BySlotParamModificatorBoosterData.h"

namespace game {

// A stat modifier that counts only for values of its definition's slots.
class BySlotParamModificatorBooster final : public ParamModificatorBooster {
public:
    // The definition is held by reference and must outlive the booster.
    BySlotParamModificatorBooster(const BySlotParamModificatorBoosterData& data,
                                  ILocksResolver& locksResolver, float stackCount, EquipType sourceSlot)
        : ParamModificatorBooster(data, locksResolver, stackCount, sourceSlot), _data(data) {}

    bool ShouldApply(ParamType paramType, ModificatorType modificatorType, std::string_view enemyTag,
                     const WeaponTagSet& weaponTags, EquipType sourceSlot, WeaponType weaponType,
                     const IEntityWithModifiableParameters* modifiedEntity) const override {
        // A slot outside the definition's set is refused even when the parameter, kind and tags
        // all match; a listed slot still has to pass the base checks.
        if (!_data.HasSlot(sourceSlot)) return false;
        return ParamModificatorBooster::ShouldApply(paramType, modificatorType, enemyTag, weaponTags,
                                                    sourceSlot, weaponType, modifiedEntity);
    }

private:
    // Kept under its own type because the base class works with the general definition, while
    // HasSlot is called on this one.
    const BySlotParamModificatorBoosterData& _data;
};

}  // namespace game
