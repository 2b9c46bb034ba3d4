#pragma once

#include <vector>

#include "game/Data/Booster/Abstractions/WeaponSelectionType.h"
#include "game/Data/Weapons/WeaponType.h"

namespace game {

// Which weapons an equipment booster touches; embedded in the definitions that have it.
struct EquipmentBoosterData {
    // Only the equipment item the booster comes from (the caller tests the source itself).
    bool OnlyApplyToSource = false;
    WeaponSelectionType ApplyToWeapons = WeaponSelectionType::All;
    std::vector<WeaponType> WeaponTypes;

    // True when source-only, when WeaponTypes holds the kind, when every weapon is chosen (All, or
    // Some with All listed), or for the kind None when no weapon is chosen.
    bool ShouldApplyTo(WeaponType weaponType) const;
    bool CanApplyToMultipleWeapons() const { return !OnlyApplyToSource; }
    bool CanSelectWeapons() const {
        return !OnlyApplyToSource && ApplyToWeapons == WeaponSelectionType::Some;
    }
    // Every weapon kind but None and All, in enumeration order.
    static const std::vector<WeaponType>& GetWeaponTypes();

    template <class V>
    void Visit(V& v) {
        v("OnlyApplyToSource", OnlyApplyToSource);
        v("ApplyToWeapons", ApplyToWeapons);
        v("WeaponTypes", WeaponTypes);
    }
};

}  // namespace game
