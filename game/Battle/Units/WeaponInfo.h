#pragma once

#include <optional>

#include "game/Data/Idle/Parts/EquipType.h"

namespace game {

class BaseWeaponCharacteristics;

// A weapon's characteristics with the equipment slot it is in.
struct WeaponInfo {
    const BaseWeaponCharacteristics* WeaponCharacteristics = nullptr;
    game::EquipType EquipType = game::EquipType::None;

    WeaponInfo() = default;
    WeaponInfo(const BaseWeaponCharacteristics* weaponCharacteristics, game::EquipType equipType)
        : WeaponCharacteristics(weaponCharacteristics), EquipType(equipType) {}
};

struct WeaponInfoExtensions {
    // The slot of a present weapon; None for an empty one.
    static game::EquipType GetEquipType(const std::optional<WeaponInfo>& weapon) {
        return weapon ? weapon->EquipType : game::EquipType::None;
    }
};

}  // namespace game
