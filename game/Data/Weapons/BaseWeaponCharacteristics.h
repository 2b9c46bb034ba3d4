#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/Definitions/DataAssetById.h"
#include "game/Core/Definitions/DefinitionReference.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Weapons/ProjectileRicochetType.h"
#include "game/Data/Weapons/RangeWeaponAttackType.h"
#include "game/Data/Weapons/WeaponTagSet.h"
#include "game/Data/Weapons/WeaponType.h"

namespace game {

class IPartInventoryData;

// The data of a weapon: a data asset that weapon parts and units name. Its kinds (range, ballistic,
// spray) add their own values.
class BaseWeaponCharacteristics : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.BaseWeaponCharacteristics";

    WeaponType weaponType = WeaponType::None;
    std::int32_t damage = 0;
    // Attacks per second.
    float attackSpeed = 1;
    float damageDistance = 0;
    // The base attack distance.
    float _attackDistance = 0;
    std::int32_t knockBackForce = 0;
    // Percent.
    float criticalChance = 0;
    float criticalMultiplier = 1;
    float aoeRadius = 0;
    // Percent of the damage.
    std::int32_t aoeDamage = 0;
    // Factor on booster chances.
    float effectChanceModifier = 1;
    std::vector<std::string> attackSounds;
    std::vector<EffectToApply> PermanentBoosters;
    std::vector<std::string> weaponTags;

    // The tags as a set, built once from weaponTags.
    const WeaponTagSet& WeaponTags() const;
    // The weapon data of a weapon part's definition (looked up by the part's definition id); null for a
    // part of another type or one whose definition is not a weapon part.
    static const BaseWeaponCharacteristics* GetForPart(const IPartInventoryData& part,
                                                       IDefinitionsProvider& definitions);

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("weaponType", weaponType);
        v("damage", damage);
        v("attackSpeed", attackSpeed);
        v("damageDistance", damageDistance);
        v("_attackDistance", _attackDistance);
        v("knockBackForce", knockBackForce);
        v("criticalChance", criticalChance);
        v("criticalMultiplier", criticalMultiplier);
        v("aoeRadius", aoeRadius);
        v("aoeDamage", aoeDamage);
        v("effectChanceModifier", effectChanceModifier);
        v("attackSounds", attackSounds);
        v("PermanentBoosters", PermanentBoosters);
        v("weaponTags", weaponTags);
    }

private:
    mutable WeaponTagSet _weaponTags;
    mutable bool _weaponTagsBuilt = false;
};

// A weapon that fires projectiles.
class RangeWeaponCharacteristic final : public BaseWeaponCharacteristics {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.RangeWeaponCharacteristic";

    float additionalAttackDistance = 0;
    std::int32_t projectileCount = 1;
    float projectileSpeed = 10;
    float maxSpeed = 0;
    float acceleration = 0;
    float accuracyAngle = 0;
    bool pierce = false;
    bool ReturnToOwner = false;
    RangeWeaponAttackType AttackType = RangeWeaponAttackType::Default;
    std::int32_t ricochetCount = 0;
    ProjectileRicochetType RicochetType = ProjectileRicochetType::ReflectAngle;
    float RicochetSearchTargetRange = 0;

    template <class V>
    void Visit(V& v) {
        BaseWeaponCharacteristics::Visit(v);
        v("additionalAttackDistance", additionalAttackDistance);
        v("projectileCount", projectileCount);
        v("projectileSpeed", projectileSpeed);
        v("maxSpeed", maxSpeed);
        v("acceleration", acceleration);
        v("accuracyAngle", accuracyAngle);
        v("pierce", pierce);
        v("ReturnToOwner", ReturnToOwner);
        v("AttackType", AttackType);
        v("ricochetCount", ricochetCount);
        v("RicochetType", RicochetType);
        v("RicochetSearchTargetRange", RicochetSearchTargetRange);
    }
};

// A grenade weapon: volleys of shots on an arc.
class BallisticWeaponCharacteristic final : public BaseWeaponCharacteristics {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.BallisticWeaponCharacteristic";

    std::int32_t shotsCount = 1;
    // Seconds between the shots of a volley.
    float perShootDelay = 0;
    float velocity = 0;
    float gravity = 0;

    template <class V>
    void Visit(V& v) {
        BaseWeaponCharacteristics::Visit(v);
        v("shotsCount", shotsCount);
        v("perShootDelay", perShootDelay);
        v("velocity", velocity);
        v("gravity", gravity);
    }
};

// A weapon that sprays: ticks of damage per second along its length.
class SprayWeaponCharacteristic final : public BaseWeaponCharacteristics {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.SprayWeaponCharacteristic";

    float ticksPerSecond = 1;
    float sprayLength = 0;

    template <class V>
    void Visit(V& v) {
        BaseWeaponCharacteristics::Visit(v);
        v("ticksPerSecond", ticksPerSecond);
        v("sprayLength", sprayLength);
    }
};

}  // namespace game
