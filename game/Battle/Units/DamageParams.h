#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class BaseWeaponCharacteristics;
class Unit;

// Selects the hit feedback of the damaged unit.
enum class DamageType : std::int32_t { Acide = 0, Weapon = 1 };
ENGINE_ENUM_NAMES(DamageType, Acide, Weapon)

// One damage application, copied whenever it is passed. Built by Unit::GetDamage, both damages hold the
// received damage (after armour and the received-damage modifiers); as raised by Health::OnTakeDamage,
// AppliedDamage is what the health takes (after its own reduction, capped at its value). Source and
// UnitDamageTag view texts that outlive the hit (names of definitions, constants).
struct DamageParams {
    float AppliedDamage = 0;
    float UnclampedDamage = 0;
    bool IsCritical = false;
    game::DamageType DamageType = game::DamageType::Weapon;
    // What dealt the damage (the death animation and the damage message read it).
    std::string_view Source;
    // The damaging kind: the attacker's tag, or "DamageHub" for damage areas.
    std::string_view UnitDamageTag;
    // The attacker; may be absent.
    engine::Ref<Unit> SourceUnit;
    engine::Ref<Unit> TargetUnit;
    // The weapon that dealt the hit; may be absent.
    const BaseWeaponCharacteristics* Weapon = nullptr;
    // The equipment slot of that weapon; None when the damage does not come from a slot.
    EquipType WeaponSlot = EquipType::None;

    DamageParams() = default;
    DamageParams(float appliedDamage, float unclampedDamage, bool isCritical, game::DamageType damageType,
                 std::string_view source, std::string_view unitDamageTag, engine::Ref<Unit> sourceUnit,
                 engine::Ref<Unit> targetUnit, const BaseWeaponCharacteristics* weapon, EquipType weaponSlot)
        : AppliedDamage(appliedDamage),
          UnclampedDamage(unclampedDamage),
          IsCritical(isCritical),
          DamageType(damageType),
          Source(source),
          UnitDamageTag(unitDamageTag),
          SourceUnit(sourceUnit),
          TargetUnit(targetUnit),
          Weapon(weapon),
          WeaponSlot(weaponSlot) {}
};

}  // namespace game
