#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// Whose position a ballistic weapon's shells aim at: the weapon's target, or a random unit in range.
enum class BallisticWeaponAttackType : std::int32_t { SingleTarget = 0, RandomTargetsInRadius = 1 };
ENGINE_ENUM_NAMES(BallisticWeaponAttackType, SingleTarget, RandomTargetsInRadius)

// Where a ballistic weapon's shell lands: near the chosen unit, at a random point in range, or on a
// free targeting point (BallisticWeaponCharacteristic::Target).
enum class BallisticWeaponTarget : std::int32_t { Closest = 0, Random = 1, TargetingPoint = 2 };
ENGINE_ENUM_NAMES(BallisticWeaponTarget, Closest, Random, TargetingPoint)

}  // namespace game
