/*
 * Holds the resolved values of one shot as plain structs inside a variant. The alternative held
 * tells a ranged shot from a ballistic volley, and monostate stands for neither. The common base
 * has no virtual functions, so the kind can't be found from a base pointer. Each struct starts
 * from defaults or is filled whole by its long constructor.
 */
#pragma once

#include <cstdint>
#include <variant>

#include "game/Data/Weapons/ProjectileRicochetType.h"
#include "game/Data/Weapons/RangeWeaponAttackType.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

class TrajectoryData;

// The values one shot resolves from a unit's parameters (the kinds below).
struct IBaseWeaponParameters {};

// A ranged shot's resolved values.
struct RangeWeaponParameters : IBaseWeaponParameters {
    std::int32_t ProjectileCount = 0;
    std::int32_t RicochetCount = 0;
    float AccuracyAngle = 0;
    float ProjectileDistance = 0;
    float Speed = 0;
    // An Optional, so that having no override stays distinct from an override of 0.
    Optional<float> OverrideAoeRadius;
    // Stored as given: nothing here limits Speed to it.
    float MaxSpeed = 0;
    float RicochetSearchTargetRange = 0;
    bool ReturnToPlayer = false;
    bool RaycastAlwaysTarget = false;
    bool CanPierce = false;
    ProjectileRicochetType RicochetType = ProjectileRicochetType::ReflectAngle;
    RangeWeaponAttackType AttackType = RangeWeaponAttackType::Default;
    bool IgnoreRaycastOnProjectileSpawn = false;
    // The member hides the type of the same name inside the struct, hence the game:: before it.
    // The struct doesn't own the data, which must outlive its use here; null by default.
    const game::TrajectoryData* TrajectoryData = nullptr;

    RangeWeaponParameters() = default;
    // The parameters don't follow the order of the fields: maxSpeed comes before speed, and
    // ricochetCount comes fifth. Swapped neighbours of the same type still compile, so check each
    // argument by position.
    RangeWeaponParameters(std::int32_t projectileCount, float accuracyAngle, float projectileDistance,
                          bool returnToPlayer, std::int32_t ricochetCount, float ricochetSearchTargetRange,
                          ProjectileRicochetType projectileRicochetType, float maxSpeed, float speed,
                          Optional<float> aoeRadius, bool raycastAlwaysTarget, bool canPierce,
                          RangeWeaponAttackType attackType, bool ignoreRaycastOnProjectileSpawn,
                          const game::TrajectoryData* trajectoryData)
        : ProjectileCount(projectileCount),
          RicochetCount(ricochetCount),
          AccuracyAngle(accuracyAngle),
          ProjectileDistance(projectileDistance),
          Speed(speed),
          OverrideAoeRadius(aoeRadius),
          MaxSpeed(maxSpeed),
          RicochetSearchTargetRange(ricochetSearchTargetRange),
          ReturnToPlayer(returnToPlayer),
          RaycastAlwaysTarget(raycastAlwaysTarget),
          CanPierce(canPierce),
          RicochetType(projectileRicochetType),
          AttackType(attackType),
          IgnoreRaycastOnProjectileSpawn(ignoreRaycastOnProjectileSpawn),
          TrajectoryData(trajectoryData) {}
};

// A ballistic volley's resolved values.
struct BallisticWeaponParameters : IBaseWeaponParameters {
    std::int32_t ProjectileCount = 0;
    float Velocity = 0;
    float Gravity = 0;
    float InaccuracyModifier = 0;
    float AoeRadius = 0;
    // A whole number among floats: a fractional force passed to the constructor in parentheses
    // loses its fraction, 2.7 becoming 2.
    std::int32_t KnockBackForce = 0;

    BallisticWeaponParameters() = default;
    // Here the parameters do follow the fields, but four floats in a row can still be swapped
    // unnoticed.
    BallisticWeaponParameters(std::int32_t projectileCount, float velocity, float gravity,
                              float inaccuracyModifier, float aoeRadius, std::int32_t knockBackForce)
        : ProjectileCount(projectileCount),
          Velocity(velocity),
          Gravity(gravity),
          InaccuracyModifier(inaccuracyModifier),
          AoeRadius(aoeRadius),
          KnockBackForce(knockBackForce) {}
};

// What GetRelevantParameters gives: none for kinds without shot parameters. A value, so that resolving a
// shot allocates nothing.
using WeaponParameters = std::variant<std::monostate, RangeWeaponParameters, BallisticWeaponParameters>;

}  // namespace game
