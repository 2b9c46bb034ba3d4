#pragma once

#include <cstdint>

#include "engine/serialization/EnumNames.h"

namespace game {

// Every numeric trait of a unit, weapon, skill or booster that an effect may change. The values run
// without gaps from 0 in declaration order and are stored in configuration and saves: never renumber.
// Its display name is the localised text of "ParamType_<member>".
enum class ParamType : std::int32_t {
    MoveSpeed = 0,
    DamageReduceDelimiter = 1,
    RotationSpeed = 2,
    AccuracyAngle = 3,
    MaxHealth = 4,
    AttackSpeed = 5,
    Damage = 6,
    CriticalHitChance = 7,
    CriticalHitMultiplier = 8,
    ProjectileSpeed = 9,
    ProjectileCount = 10,
    AttackDistance = 11,
    DamageDistance = 12,
    ExperienceModifier = 13,
    HealthChangeTickCount = 14,
    HealthChangeCount = 15,
    Armor = 16,
    PickUpRadius = 17,
    AoeRadius = 18,
    HealthChangeTickDelay = 19,
    DnaModifier = 20,
    AWBWeaponDamageMultiplier = 21,
    SprayLength = 22,
    HealthChangeInstantCount = 23,
    HealthChangePctInstantCount = 24,
    ShieldsRegenDelay = 25,
    ShieldsRegenSpeed = 26,
    InvulnerabilityTimeAfterHit = 27,
    ReviveHpMultiplier = 28,
    AoeDamage = 29,
    CoinModifier = 30,
    ExperienceModifierPerWave = 31,
    CoinModifierPerWave = 32,
    DamagePerDistance = 33,
    PositiveEnergy = 34,
    NegativeEnergy = 35,
    LevelScrollingSpeed = 36,
    SkillCooldown = 37,
    SkillDuration = 38,
    ProjectileRicochetType = 39,
    ProjectileDistance = 40,
    ProjectileReturnToOwner = 41,
    ProjectileRicochetCount = 42,
    SearchTargetRange = 43,
    ReceivedDamage = 44,
    ProjectileSpawnChance = 45,
    RangeWeaponAttackType = 46,
    CumulativeDamage = 47,
    BallisticPerShootDelay = 48,
    SkillValue = 49,
    SpiralTrajectoryRadiusIncreaseDelta = 50,
    Viewers = 51,
    ProjectileHitCountToActivate = 52,
};
ENGINE_ENUM_NAMES(ParamType, MoveSpeed, DamageReduceDelimiter, RotationSpeed, AccuracyAngle, MaxHealth,
                  AttackSpeed, Damage, CriticalHitChance, CriticalHitMultiplier, ProjectileSpeed,
                  ProjectileCount, AttackDistance, DamageDistance, ExperienceModifier, HealthChangeTickCount,
                  HealthChangeCount, Armor, PickUpRadius, AoeRadius, HealthChangeTickDelay, DnaModifier,
                  AWBWeaponDamageMultiplier, SprayLength, HealthChangeInstantCount,
                  HealthChangePctInstantCount, ShieldsRegenDelay, ShieldsRegenSpeed,
                  InvulnerabilityTimeAfterHit, ReviveHpMultiplier, AoeDamage, CoinModifier,
                  ExperienceModifierPerWave, CoinModifierPerWave, DamagePerDistance, PositiveEnergy,
                  NegativeEnergy, LevelScrollingSpeed, SkillCooldown, SkillDuration, ProjectileRicochetType,
                  ProjectileDistance, ProjectileReturnToOwner, ProjectileRicochetCount, SearchTargetRange,
                  ReceivedDamage, ProjectileSpawnChance, RangeWeaponAttackType, CumulativeDamage,
                  BallisticPerShootDelay, SkillValue, SpiralTrajectoryRadiusIncreaseDelta, Viewers,
                  ProjectileHitCountToActivate)

// How many parameter types there are: tables indexed by ParamType have this many entries.
inline constexpr int ParamTypeCount = 53;

// Whether `value` is one of the declared parameter types.
constexpr bool IsDefined(ParamType value) {
    return static_cast<std::int32_t>(value) >= 0 && static_cast<std::int32_t>(value) < ParamTypeCount;
}

}  // namespace game
