#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Trajectory/TrajectoryData.h"
#include "game/Data/Weapons/BallisticWeaponAttackType.h"
#include "game/Data/Weapons/BoosterChanceData.h"
#include "game/Data/Weapons/ProjectileRicochetType.h"
#include "game/Data/Weapons/RangeWeaponAttackType.h"
#include "game/Data/Weapons/WeaponBallisticImpulseSettings.h"
#include "game/Data/Weapons/WeaponParameters.h"
#include "game/Data/Weapons/WeaponTagSet.h"
#include "game/Data/Weapons/WeaponType.h"

namespace game {

class IPartInventoryData;
class IWeaponParameterSource;

// The data of a weapon: a data asset that weapon parts and units name. Its kinds (range, burst,
// ballistic, laser, spray, melee, kamikaze) add their own values; a weapon picks its attack by the kind.
class BaseWeaponCharacteristics : public ScriptableObjectById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.BaseWeaponCharacteristics";

    WeaponType _weaponType = WeaponType::None;
    std::int32_t damage = 0;
    // Attacks per second.
    float attackSpeed = 1;
    float _damageDistance = 0;
    // The base attack distance.
    float _attackDistance = 0;
    std::int32_t knockBackForce = 0;
    // Percent.
    float _critHitChance = 0;
    float _critHitMultiplyer = 1;
    // The attack deals area damage (melee and kamikaze read it).
    bool aoe = false;
    float aoeRadius = 0;
    // Percent of the damage.
    std::int32_t aoeDamage = 0;
    // Factor on booster chances.
    float effectChanceModifier = 1;
    // The weapon's own on-hit booster roll.
    BoosterChanceData boosters;
    std::vector<std::string> attackSounds;
    std::vector<EffectToApply> PermanentBoosters;
    std::vector<std::string> weaponTags;
    std::int32_t basePower = 1;
    // The weapon may attack a target that is no longer alive.
    bool IgnoreTargetAliveStatus = false;

    ~BaseWeaponCharacteristics() override = default;

    float CriticalHitChance() const { return _critHitChance; }
    float CriticalHitMultiplier() const { return _critHitMultiplyer; }
    const std::vector<std::string>& AttackSounds() const { return attackSounds; }
    std::int32_t BasePower() const { return basePower; }

    // The values a shot of this weapon resolves from `unitParameters` for `weaponSlot`; none for kinds
    // without shot parameters. Defined with the units, which own the parameter source.
    virtual WeaponParameters GetRelevantParameters(IWeaponParameterSource& unitParameters,
                                                   EquipType weaponSlot) const;
    // The same for a skill that fires this weapon: the skill's own modifiers of the projectile count.
    virtual WeaponParameters GetRelevantParametersForSkill(const IEntityWithModifiableParameters* entity,
                                                           IWeaponParameterSource& unitParameters,
                                                           EquipType slot) const;

    // This definition as a T; null stays null; throws InvalidCastException for another kind.
    template <class T>
    static const T* As(const BaseWeaponCharacteristics* weapon) {
        if (!weapon) return nullptr;
        const T* typed = dynamic_cast<const T*>(weapon);
        if (!typed)
            throw InvalidCastException("The weapon " + weapon->Id() + " is no " + std::string(T::TypeName));
        return typed;
    }
    // This definition as a T, or null.
    template <class T>
    const T* SafeT() const {
        return dynamic_cast<const T*>(this);
    }

    // Authoring: fills the shared values from imported numbers; area damage above 0 turns aoe on.
    void SetData(float attackSpeedValue, float attackDistance, float aoeRadiusImp, std::int32_t aoeDamageImp);

    // The tags as a set, built once from weaponTags.
    const WeaponTagSet& WeaponTags() const;
    // The weapon data of a weapon part's definition (looked up by the part's definition id); null for a
    // part of another type or one whose definition is not a weapon part.
    static const BaseWeaponCharacteristics* GetForPart(const IPartInventoryData& part,
                                                       IDefinitionsProvider& definitions);

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("_weaponType", _weaponType);
        v("damage", damage);
        v("attackSpeed", attackSpeed);
        v("_damageDistance", _damageDistance);
        v("_attackDistance", _attackDistance);
        v("knockBackForce", knockBackForce);
        v("_critHitChance", _critHitChance);
        v("_critHitMultiplyer", _critHitMultiplyer);
        v("aoeRadius", aoeRadius);
        v("aoeDamage", aoeDamage);
        v("effectChanceModifier", effectChanceModifier);
        v("boosters", boosters);
        v("attackSounds", attackSounds);
        v("PermanentBoosters", PermanentBoosters);
        v("weaponTags", weaponTags);
        v("aoe", aoe);
        v("basePower", basePower);
        v("IgnoreTargetAliveStatus", IgnoreTargetAliveStatus);
    }

private:
    mutable WeaponTagSet _weaponTags;
    mutable bool _weaponTagsBuilt = false;
};

// A weapon that fires projectiles.
class RangeWeaponCharacteristic : public BaseWeaponCharacteristics {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.RangeWeaponCharacteristic";

    float _attackAdditionalDistance = 0;
    std::int32_t _projectileCount = 1;
    float _projectileSpeed = 10;
    float projectileMaxSpeed = 0;
    float projectileAcceleration = 0;
    float _accuracyAngle = 0;
    bool _canPirce = false;
    bool ReturnToOwner = false;
    RangeWeaponAttackType AttackType = RangeWeaponAttackType::Default;
    std::int32_t ricochetCount = 0;
    ProjectileRicochetType RicochetType = ProjectileRicochetType::ReflectAngle;
    float RicochetSearchTargetRange = 0;
    // Seconds between homing corrections, and the most a correction turns, in degrees.
    float homingSpeed = 0;
    float homingMaxAngle = 0;
    // The names of the projectile templates for ordinary and critical shots (empty: the ordinary one).
    std::string _projectileTemplate;
    std::string _projectileTemplateCritical;
    // Spread the projectiles of a shot evenly over the accuracy angle instead of at random.
    bool splitProjectilesByAccuracyAngle = false;
    // The shortest distance a projectile tests ahead in a step.
    float minDistanceToCheck = 0;
    DefinitionReference<WeaponBallisticImpulseSettings> impulseSettings;
    bool _projectileKeepsHeight = false;
    // None: straight.
    DefinitionReference<TrajectoryData> trajectoryData;
    // Above 0: replaces the projectile template's lifetime.
    float overrideProjectileLifeTime = 0;
    // Projectiles test toward their target instead of straight ahead.
    bool raycastAlwaysTarget = false;

    bool HasHoming() const { return homingSpeed > 0 && homingMaxAngle > 0; }
    float AttackAdditionalDistance() const { return _attackAdditionalDistance; }
    std::int32_t ProjectileCount() const { return _projectileCount; }
    float ProjectileSpeed() const { return _projectileSpeed; }
    float ProjectileMaxSpeed() const { return projectileMaxSpeed; }
    float ProjectileAcceleration() const { return projectileAcceleration; }
    float AccuracyAngle() const { return _accuracyAngle; }
    bool CanPierce() const { return _canPirce; }
    bool ProjectileKeepsHeight() const { return _projectileKeepsHeight; }
    const std::string& ProjectileTemplate() const { return _projectileTemplate; }
    const std::string& ProjectileTemplateCritical() const { return _projectileTemplateCritical; }
    const WeaponBallisticImpulseSettings* ImpulseSettings() const { return impulseSettings.Get(); }

    WeaponParameters GetRelevantParameters(IWeaponParameterSource& unitParameters,
                                           EquipType weaponSlot) const override;
    WeaponParameters GetRelevantParametersForSkill(const IEntityWithModifiableParameters* entity,
                                                   IWeaponParameterSource& unitParameters,
                                                   EquipType slot) const override;
    // The shot's values, typed.
    RangeWeaponParameters GetRangeParameters(IWeaponParameterSource& unitParameters,
                                             EquipType weaponSlot) const;
    RangeWeaponParameters GetRangeParametersForSkill(const IEntityWithModifiableParameters* entity,
                                                     IWeaponParameterSource& unitParameters,
                                                     EquipType slot) const;

    // Authoring: SetData and the ranged values.
    void SetDataRange(float attackSpeedValue, float attackDistance, float aoeRadiusImp,
                      std::int32_t aoeDamageImp, float attackAdditionalDistance,
                      std::int32_t projectileCountValue, float projectileSpeedValue, bool canPierce);

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BaseWeaponCharacteristics::Visit(v);
        v("_attackAdditionalDistance", _attackAdditionalDistance);
        v("_projectileCount", _projectileCount);
        v("_projectileSpeed", _projectileSpeed);
        v("projectileMaxSpeed", projectileMaxSpeed);
        v("projectileAcceleration", projectileAcceleration);
        v("_accuracyAngle", _accuracyAngle);
        v("_canPirce", _canPirce);
        v("ReturnToOwner", ReturnToOwner);
        v("AttackType", AttackType);
        v("ricochetCount", ricochetCount);
        v("RicochetType", RicochetType);
        v("RicochetSearchTargetRange", RicochetSearchTargetRange);
        v("homingSpeed", homingSpeed);
        v("homingMaxAngle", homingMaxAngle);
        v("_projectileTemplate", _projectileTemplate);
        v("_projectileTemplateCritical", _projectileTemplateCritical);
        v("splitProjectilesByAccuracyAngle", splitProjectilesByAccuracyAngle);
        v("minDistanceToCheck", minDistanceToCheck);
        v("impulseSettings", impulseSettings);
        v("_projectileKeepsHeight", _projectileKeepsHeight);
        v("trajectoryData", trajectoryData);
        v("overrideProjectileLifeTime", overrideProjectileLifeTime);
        v("raycastAlwaysTarget", raycastAlwaysTarget);
    }
};

// A ranged weapon that repeats its shot in bursts.
class BurstRangedWeaponCharacteristic final : public RangeWeaponCharacteristic {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.BurstRangedWeaponCharacteristic";

    std::int32_t shotsPerBurst = 1;
    // Seconds between the shots of a burst.
    float inBurstDelay = 0;

    std::int32_t ShotsPerBurst() const { return shotsPerBurst; }
    float InBurstDelay() const { return inBurstDelay; }

    template <class V>
    void Visit(V& v) {
        RangeWeaponCharacteristic::Visit(v);
        v("shotsPerBurst", shotsPerBurst);
        v("inBurstDelay", inBurstDelay);
    }
};

// A grenade weapon: volleys of shots on an arc.
class BallisticWeaponCharacteristic final : public BaseWeaponCharacteristics {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.BallisticWeaponCharacteristic";

    using Target = BallisticWeaponTarget;

    std::int32_t shootsCount = 1;
    // Seconds between the shots of a volley.
    float perShootDelay = 0;
    // Launch speed.
    float velocity = 12.83f;
    float gravity = 9.81f;
    // Time scale of the flight.
    float speed = 2;
    // Scatter radius (for targeting points: the seconds before a point is chosen again).
    float accuracyVar = 0;
    Target targetType = Target::Closest;
    BallisticWeaponAttackType attackType = BallisticWeaponAttackType::SingleTarget;
    // The chance, 0 to 1, of choosing only among bosses and elites.
    Optional<float> chanceToSelectOnlyBosses;
    // The name of the shell template.
    std::string bullet;
    DefinitionReference<WeaponBallisticImpulseSettings> ballisticImpulseSettings;

    WeaponParameters GetRelevantParameters(IWeaponParameterSource& unitParameters,
                                           EquipType weaponSlot) const override;
    BallisticWeaponParameters GetBallisticParameters(IWeaponParameterSource& unitParameters,
                                                     EquipType weaponSlot) const;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BaseWeaponCharacteristics::Visit(v);
        v("shootsCount", shootsCount);
        v("perShootDelay", perShootDelay);
        v("velocity", velocity);
        v("gravity", gravity);
        v("speed", speed);
        v("accuracyVar", accuracyVar);
        v("targetType", targetType);
        v("attackType", attackType);
        v("chanceToSelectOnlyBosses", chanceToSelectOnlyBosses);
        v("bullet", bullet);
        v("ballisticImpulseSettings", ballisticImpulseSettings);
    }
};

// A weapon that sprays: ticks of damage per second along its length.
class SprayWeaponCharacteristic final : public BaseWeaponCharacteristics {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.SprayWeaponCharacteristic";

    float ticksPerSecond = 1;
    float sprayLength = 0;
    // The full cone, in degrees.
    float sprayAngle = 0;
    // The name of the spray effect template.
    std::string effect;
    // Seconds; -1 sprays until stopped.
    float sprayTime = -1;
    float sprayCalculationPositionOffSet = 0;
    DefinitionReference<WeaponBallisticImpulseSettings> ballisticImpulseSettings;
    // Seconds before the effect stops after the spray, and before it is put away.
    float effectStopDelay = 0;
    float effectDisableDelay = 0;
    bool returnEffectToPoolAfterUse = false;

    float TicksPerSecond() const { return ticksPerSecond; }
    float SprayLength() const { return sprayLength; }
    float SprayAngle() const { return sprayAngle; }
    float SprayTime() const { return sprayTime; }

    // Authoring: SetData and the spray values.
    void SetDataSpray(float attackSpeedValue, float attackDistance, float aoeRadiusImp,
                      std::int32_t aoeDamageImp, float ticksPerSecondImp, float sprayLengthImp,
                      float sprayAngleImp);

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        BaseWeaponCharacteristics::Visit(v);
        v("ticksPerSecond", ticksPerSecond);
        v("sprayLength", sprayLength);
        v("sprayAngle", sprayAngle);
        v("effect", effect);
        v("sprayTime", sprayTime);
        v("sprayCalculationPositionOffSet", sprayCalculationPositionOffSet);
        v("ballisticImpulseSettings", ballisticImpulseSettings);
        v("effectStopDelay", effectStopDelay);
        v("effectDisableDelay", effectDisableDelay);
        v("returnEffectToPoolAfterUse", returnEffectToPoolAfterUse);
    }
};

// A beam held in front of the weapon, damaging what it covers once per tick.
class LaserWeaponCharacteristic final : public BaseWeaponCharacteristics {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.LaserWeaponCharacteristic";

    // Seconds per damage tick.
    float attackTickTime = 0;
    float laserLength = 0;
    float laserWidth = 0;
    // The name of the beam effect template.
    std::string effect;
    // Seconds; -1 fires until stopped.
    float laserTime = -1;
    float laserCalculationPositionOffSet = 0;

    float AttackTickTime() const { return attackTickTime; }
    float LaserLength() const { return laserLength; }
    float LaserWidth() const { return laserWidth; }
    float LaserTime() const { return laserTime; }
    float LaserCalculationPositionOffSet() const { return laserCalculationPositionOffSet; }

    template <class V>
    void Visit(V& v) {
        BaseWeaponCharacteristics::Visit(v);
        v("attackTickTime", attackTickTime);
        v("laserLength", laserLength);
        v("laserWidth", laserWidth);
        v("effect", effect);
        v("laserTime", laserTime);
        v("laserCalculationPositionOffSet", laserCalculationPositionOffSet);
    }
};

// A swing at the target, or at everything in the area radius when aoe is set.
class MeleeWeaponCharacteristic final : public BaseWeaponCharacteristics {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.MeleeWeaponCharacteristic";

    // How many chair sides the part covers.
    std::int32_t _weaponSides = 1;
    // The name of the swing effect template.
    std::string _effect;

    std::int32_t WeaponSides() const { return _weaponSides; }

    template <class V>
    void Visit(V& v) {
        BaseWeaponCharacteristics::Visit(v);
        v("_weaponSides", _weaponSides);
        v("_effect", _effect);
    }
};

// The weapon of enemies that blow themselves up.
class KamikazeWeaponCharacteristic final : public BaseWeaponCharacteristics {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.KamikazeWeaponCharacteristic";

    template <class V>
    void Visit(V& v) {
        BaseWeaponCharacteristics::Visit(v);
    }
};

}  // namespace game
