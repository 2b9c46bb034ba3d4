#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// How a projectile picks its next target after a hit.
enum class ProjectileRicochetType : std::int32_t {
    ReflectAngle = 0,
    SelectClosestEnemy = 1,
    SelectClosestEnemyUnique = 2,
    SelectRandomEnemy = 3,
    SelectRandomEnemyUnique = 4,
};
ENGINE_ENUM_NAMES(ProjectileRicochetType, ReflectAngle, SelectClosestEnemy, SelectClosestEnemyUnique,
                  SelectRandomEnemy, SelectRandomEnemyUnique)

}  // namespace game
