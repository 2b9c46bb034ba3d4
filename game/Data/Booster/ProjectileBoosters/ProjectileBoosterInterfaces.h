#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// Where the projectiles of a hit-spawned volley start, relative to the hit.
enum class ProjectileSpawnType : std::int32_t { InsideTarget = 0, OnHitPoint = 1, BehindTarget = 2 };
ENGINE_ENUM_NAMES(ProjectileSpawnType, InsideTarget, OnHitPoint, BehindTarget)

// A definition whose booster reacts to bullet hits, up to a generation of booster-spawned bullets.
class ITriggerBoosterOnBulletHitData {
public:
    virtual ~ITriggerBoosterOnBulletHitData() = default;
    // Switched off: any generation.
    virtual const Optional<std::uint32_t>& MaxBulletGeneration() const = 0;
};

// A definition that fires on every Nth hit of its weapon, a limited number of times per projectile.
class IBoosterDataWithProjectileActivation {
public:
    virtual ~IBoosterDataWithProjectileActivation() = default;
    virtual std::int32_t ActivateOnEveryNHit() const = 0;
    virtual const Optional<std::int32_t>& ActivationLimit() const = 0;
};

}  // namespace game
