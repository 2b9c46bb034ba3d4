#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/Abstractions/EquipmentBoosterData.h"
#include "game/Data/Booster/Abstractions/IEntityWithModifiableParameters.h"
#include "game/Data/Booster/ProjectileBoosters/ProjectileBoosterInterfaces.h"
#include "game/Data/Idle/Parts/WeaponPartTiersGroup.h"
#include "game/Data/Trajectory/TrajectoryData.h"
#include "game/Data/Weapons/ProjectileRicochetType.h"

namespace game {

// The values a projectile booster's description shows, in its format's order.
enum class ParameterToFormat : std::int32_t {
    Chance = 0,
    ProjectileCount = 1,
    OverrideProjectileDistance = 2,
    OverrideRicochetCount = 3,
    OverrideRicochetSearchTargetRange = 4,
    OverrideSpeed = 5,
    DamageModificator = 6,
    OverrideAoeRadius = 7,
    OverrideAoeDamageModifier = 8,
};
ENGINE_ENUM_NAMES(ParameterToFormat, Chance, ProjectileCount, OverrideProjectileDistance,
                  OverrideRicochetCount, OverrideRicochetSearchTargetRange, OverrideSpeed, DamageModificator,
                  OverrideAoeRadius, OverrideAoeDamageModifier)

// What the two projectile spawners share: the spawned projectile, where it starts and what of the
// weapon's shot it overrides. Parameter effects may aim at its damage and chance.
class WeaponProjectileBoosterDataBase : public BoosterEffectData,
                                        public ITriggerBoosterOnBulletHitData,
                                        public IEntityWithModifiableParameters {
public:
    // The name of the projectile template; empty: the projectile that hit (where the kind allows it).
    std::string Projectile;
    std::int32_t ProjectileCount = 1;
    game::ProjectileSpawnType ProjectileSpawnType = game::ProjectileSpawnType::InsideTarget;
    float SpawnDistanceMultiplier = 2;
    // Shown at the start point; none when empty.
    std::string VfxOnSpawn;
    Optional<float> OverrideProjectileDistance;
    Optional<ProjectileRicochetType> OverrideRicochetType;
    Optional<std::int32_t> OverrideRicochetCount;
    Optional<float> OverrideRicochetSearchTargetRange;
    Optional<float> OverrideSpeed;
    Optional<float> DamageModificator;
    Optional<float> OverrideAoeRadius;
    Optional<float> OverrideAoeDamageModifier;
    Optional<DefinitionReference<TrajectoryData>> OverrideTrajectoryData;
    bool CanPierce = false;
    bool IgnoreRaycastOnProjectileSpawn = false;
    Optional<std::uint32_t> _maxBulletGeneration{0u, true};
    std::vector<ParameterToFormat> _parametersToFormat;

    const Optional<std::uint32_t>& MaxBulletGeneration() const override { return _maxBulletGeneration; }
    // The headline value.
    virtual float GetValue() const = 0;
    // One description argument. Throws ArgumentOutOfRangeException("parameterToFormat") for a value the
    // kind does not show.
    virtual std::string GetValueForParameter(ParameterToFormat parameter) const;
    // The "_FormatDesc" text with one argument per entry of _parametersToFormat; the level is not used.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    // (v x 100) as "{0:0.##}%".
    static std::string AsPct(float v);

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("Projectile", Projectile);
        v("ProjectileCount", ProjectileCount);
        v("ProjectileSpawnType", ProjectileSpawnType);
        v("SpawnDistanceMultiplier", SpawnDistanceMultiplier);
        v("VfxOnSpawn", VfxOnSpawn);
        v("OverrideProjectileDistance", OverrideProjectileDistance);
        v("OverrideRicochetType", OverrideRicochetType);
        v("OverrideRicochetCount", OverrideRicochetCount);
        v("OverrideRicochetSearchTargetRange", OverrideRicochetSearchTargetRange);
        v("OverrideSpeed", OverrideSpeed);
        v("DamageModificator", DamageModificator);
        v("OverrideAoeRadius", OverrideAoeRadius);
        v("OverrideAoeDamageModifier", OverrideAoeDamageModifier);
        v("OverrideTrajectoryData", OverrideTrajectoryData);
        v("CanPierce", CanPierce);
        v("IgnoreRaycastOnProjectileSpawn", IgnoreRaycastOnProjectileSpawn);
        v("MaxBulletGeneration", _maxBulletGeneration);
        v("_parametersToFormat", _parametersToFormat);
    }
};

// Spawns a fan of projectiles on every Nth hit of the weapons it serves.
class WeaponProjectileOnHitBoosterData final : public WeaponProjectileBoosterDataBase,
                                               public IEquipmentBoosterData,
                                               public IBoosterDataWithProjectileActivation {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ProjectileBoosters.WeaponProjectileOnHitBoosterData";

    EquipmentBoosterData _equipmentBoosterEffect;
    std::int32_t _activateOnEveryNHit = 1;
    Optional<std::int32_t> _activationLimit;
    // Half the fan's width, in degrees.
    float AccuracyAngle = 0;

    float GetValue() const override { return static_cast<float>(_activateOnEveryNHit); }
    std::int32_t ActivateOnEveryNHit() const override { return _activateOnEveryNHit; }
    const Optional<std::int32_t>& ActivationLimit() const override { return _activationLimit; }
    bool OnlyApplyToSource() const override { return _equipmentBoosterEffect.OnlyApplyToSource; }
    WeaponSelectionType ApplyToWeapons() const override { return _equipmentBoosterEffect.ApplyToWeapons; }
    const std::vector<WeaponType>& WeaponTypes() const override {
        return _equipmentBoosterEffect.WeaponTypes;
    }
    bool ShouldApplyTo(WeaponType weaponType) const override {
        return _equipmentBoosterEffect.ShouldApplyTo(weaponType);
    }

    template <class V>
    void Visit(V& v) {
        WeaponProjectileBoosterDataBase::Visit(v);
        v("_equipmentBoosterEffect", _equipmentBoosterEffect);
        v("ActivateOnEveryNHit", _activateOnEveryNHit);
        v("ActivationLimit", _activationLimit);
        v("AccuracyAngle", AccuracyAngle);
    }
};

// Spawns an even ring of projectiles on a hit, with a chance.
class WeaponProjectileWithChanceBoosterData final : public WeaponProjectileBoosterDataBase {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ProjectileBoosters.WeaponProjectileWithChanceBoosterData";

    // 0..1.
    float Chance = 1;
    bool ApplyAsRarityEffectToSourceOnly = false;
    // Empty: every weapon.
    std::vector<DefinitionReference<WeaponPartTiersGroup>> Weapons;

    float GetValue() const override { return Chance; }
    // Chance as a percentage; the rest as the base.
    std::string GetValueForParameter(ParameterToFormat parameter) const override;
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        WeaponProjectileBoosterDataBase::Visit(v);
        v("Chance", Chance);
        v("ApplyAsRarityEffectToSourceOnly", ApplyAsRarityEffectToSourceOnly);
        v("Weapons", Weapons);
    }
};

// Launches an even ring of grenades from the point where a grenade of its source slot burst.
class BallisticProjectileWithChanceBoosterData final : public BoosterEffectData,
                                                       public ITriggerBoosterOnBulletHitData {
public:
    static constexpr std::string_view TypeName =
        "Data.Booster.ProjectileBoosters.BallisticProjectileWithChanceBoosterData";

    // The name of the grenade template.
    std::string BallisticBullet;
    std::int32_t ProjectileCount = 1;
    float BulletsSpreadDistance = 1;
    float InaccuracyModifier = 0;
    Optional<float> DamageModificator;
    Optional<float> OverrideAoeRadius;
    Optional<float> OverrideVelocity;
    Optional<std::uint32_t> _maxBulletGeneration{0u, true};

    const Optional<std::uint32_t>& MaxBulletGeneration() const override { return _maxBulletGeneration; }
    // The "_FormatDesc" text with the count and the damage factor as a percentage.
    std::string GetFormattedInfoForLevel(float level, ILocalizationManager& localization) const override;

    template <class V>
    void Visit(V& v) {
        BoosterEffectData::Visit(v);
        v("BallisticBullet", BallisticBullet);
        v("ProjectileCount", ProjectileCount);
        v("BulletsSpreadDistance", BulletsSpreadDistance);
        v("InaccuracyModifier", InaccuracyModifier);
        v("DamageModificator", DamageModificator);
        v("OverrideAoeRadius", OverrideAoeRadius);
        v("OverrideVelocity", OverrideVelocity);
        v("MaxBulletGeneration", _maxBulletGeneration);
    }
};

}  // namespace game
