#pragma once

#include <vector>

#include "game/Data/Booster/Abstractions/WeaponSelectionType.h"
#include "game/Data/Weapons/WeaponType.h"

namespace game {

// A definition whose effects carry a stack count with an upper bound (0 or less: none).
class IStackableBoosterData {
public:
    virtual ~IStackableBoosterData() = default;
    virtual float MaxStackCount() const = 0;
};

// A definition whose effect touches equipment: the source item only, or weapons chosen by kind.
class IEquipmentBoosterData {
public:
    virtual ~IEquipmentBoosterData() = default;
    virtual bool OnlyApplyToSource() const = 0;
    virtual WeaponSelectionType ApplyToWeapons() const = 0;
    virtual const std::vector<WeaponType>& WeaponTypes() const = 0;
    virtual bool ShouldApplyTo(WeaponType weaponType) const = 0;
};

// Marks the definitions meant for summoned allies: the player character never takes them. A definition
// that is one answers true to BoosterEffectData::IsForSummonedAlly through this member, which it must
// define (the same member overrides both).
class IEffectForSummonedAlly {
public:
    virtual ~IEffectForSummonedAlly() = default;
    virtual bool IsForSummonedAlly() const = 0;
};

}  // namespace game
