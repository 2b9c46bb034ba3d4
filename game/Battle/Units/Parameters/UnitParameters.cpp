/*
 * Computes a unit's effective numbers by passing a base from its characteristics, a weapon or the
 * caller through the params modifier. Unit-wide values go through Scalar and many weapon values
 * through PerSlot, keyed by parameter type and, for weapons, slot; bits in two masks mark what is
 * cached. The modifier's event clears the bits of the type it names, and a new main weapon clears
 * them all, so the subscription must be live while cached values are in use. Skill values are
 * folded anew on each call. After hits, the same modifier source drives weapon boosters.
 */
#include "game/Battle/Units/Parameters/UnitParameters.h"

#include <algorithm>
#include <cmath>

#include "engine/random/RandomGenerator.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Parameters/IParamsModifier.h"
#include "game/Data/Units/UnitCharacteristics.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {

UnitParameters::UnitParameters(const UnitCharacteristics& characteristics,
                               const BaseWeaponCharacteristics* mainWeapon, IParamsModifier& paramsModifier)
    : _characteristics(characteristics), _paramsModifier(paramsModifier), _mainWeapon(mainWeapon) {
    // The handler captures `this`, so the subscription must not outlive the object, nor may the
    // object move while subscribed.
    _subscription =
        _paramsModifier.OnParamAffected().Subscribe([this](ParamType type) { RemoveFromCache(type); });
}

UnitParameters::~UnitParameters() = default;

// Makes the object usable again after Dispose. Modifier changes in between went unheard, so the
// cache is emptied as well as the event subscribed again.
void UnitParameters::Reset(const BaseWeaponCharacteristics* mainWeapon) {
    _mainWeapon = mainWeapon;
    ClearCache();
    _subscription =
        _paramsModifier.OnParamAffected().Subscribe([this](ParamType type) { RemoveFromCache(type); });
}

// From here on modifier changes no longer clear cached values; call Reset before relying on them
// again.
void UnitParameters::Dispose() {
    _subscription.Dispose();
}

// Maps a slot to its column in the per-slot cache: the value -1 becomes 0, 3 becomes 4, and so on
// up to Pet3. PetAD lies outside that run and takes the last column. A result of -1 means the slot
// has no column.
int UnitParameters::SlotIndex(EquipType slot) {
    const auto value = static_cast<int>(slot);
    if (value >= -1 && value <= static_cast<int>(EquipType::Pet3)) return value + 1;
    if (slot == EquipType::PetAD) return kSlotCount - 1;
    return -1;
}

void UnitParameters::UpdateMainWeapon(const BaseWeaponCharacteristics* weapon) {
    _mainWeapon = weapon;
    // Whether a weapon is the main one is an input to the folding, so values cached under the old
    // main weapon no longer hold.
    ClearCache();
}

void UnitParameters::ClearCache() {
    // Clearing the masks is enough: a value counts as cached only while its bit is set.
    _scalarMask = 0;
    _weaponMask.fill(0);
}

void UnitParameters::RemoveFromCache(ParamType type) {
    // The guard keeps the shift and the array index below within bounds for a type outside the
    // defined ones.
    if (!IsDefined(type)) return;
    const auto index = static_cast<std::size_t>(type);
    _scalarMask &= ~(std::uint64_t{1} << index);
    // Drops the type for all slots at once, since the event does not say which slot was affected.
    _weaponMask[index] = 0;
    // Area damage is computed from GetDamage, so it goes stale along with it. The recursion ends
    // after one step, because AoeDamage is not Damage.
    if (type == ParamType::Damage) RemoveFromCache(ParamType::AoeDamage);
}

float UnitParameters::Fold(ParamType type, float value, const BaseWeaponCharacteristics* weapon,
                           EquipType slot) {
    // A null weapon does not count as main, even when the unit has no main weapon and both
    // pointers are null.
    _paramsModifier.ProcessParam(type, value, weapon != nullptr && weapon == _mainWeapon, weapon, slot);
    return value;
}

float UnitParameters::FoldScalar(ParamType type, float value) {
    // Unit-wide values are folded as if for the main weapon, with no equipment slot. The main flag
    // is true even while _mainWeapon is null, unlike in Fold.
    _paramsModifier.ProcessParam(type, value, true, _mainWeapon, EquipType::None);
    return value;
}

float UnitParameters::FoldWithOverrides(ParamType type, float value, const BaseWeaponCharacteristics* weapon,
                                        EquipType slot) {
    float folded = Fold(type, value, weapon, slot);
    // Runs last, so a matching override discards what the folding produced: a base of 2 folded to
    // 5 with an override of 1 gives 1. The result flag can be ignored because an unmatched value
    // is left as it was.
    _paramsModifier.ProcessOverrideParameterBoosters(type, folded, slot, weapon);
    return folded;
}

// Folds a skill value in three ordered steps: the general modifiers for the source slot, the
// additional and override effects, then the modifiers aimed at this entity. Each step works on the
// previous one's result, so swapping them changes the number. An override in the second step can
// therefore still be adjusted by the third. Nothing is cached, as the result depends on the entity
// and on the caller's base.
float UnitParameters::ThreeStages(const IEntityWithModifiableParameters* entity, ParamType type, float value,
                                  EquipType source) {
    _paramsModifier.ProcessParam(type, value, true, _mainWeapon, source);
    // This step gets no slot and no weapon, whatever `source` is.
    _paramsModifier.ProcessAdditionalEffects(type, value, EquipType::None, nullptr);
    _paramsModifier.ProcessParamForEntityWithModifiableParams(entity, type, value, source);
    return value;
}

float UnitParameters::MoveSpeed() {
    return Scalar(ParamType::MoveSpeed,
                  [this] { return FoldScalar(ParamType::MoveSpeed, _characteristics.moveSpeed); });
}

float UnitParameters::RotationSpeed() {
    return Scalar(ParamType::RotationSpeed,
                  [this] { return FoldScalar(ParamType::RotationSpeed, _characteristics.rotationSpeed); });
}

// The modified maximum; GetBaseHealth gives the same characteristic without modifiers.
float UnitParameters::MaxHealth() {
    return Scalar(ParamType::MaxHealth, [this] {
        return FoldScalar(ParamType::MaxHealth, static_cast<float>(_characteristics.maxHealth));
    });
}

float UnitParameters::ExpModifier() {
    // The base is 1 rather than a characteristic, so without modifiers the factor stays neutral.
    // The three factors below start the same way.
    return Scalar(ParamType::ExperienceModifier,
                  [this] { return FoldScalar(ParamType::ExperienceModifier, 1); });
}

float UnitParameters::ExpModifierPerWave() {
    return Scalar(ParamType::ExperienceModifierPerWave,
                  [this] { return FoldScalar(ParamType::ExperienceModifierPerWave, 1); });
}

float UnitParameters::CoinModifier() {
    return Scalar(ParamType::CoinModifier, [this] { return FoldScalar(ParamType::CoinModifier, 1); });
}

float UnitParameters::CoinModifierPerWave() {
    return Scalar(ParamType::CoinModifierPerWave,
                  [this] { return FoldScalar(ParamType::CoinModifierPerWave, 1); });
}

// Regeneration per second is modified and cached under HealthChangeCount, so an effect has to
// target that type to change it.
float UnitParameters::HpRegen() {
    return Scalar(ParamType::HealthChangeCount, [this] {
        return FoldScalar(ParamType::HealthChangeCount, _characteristics.healthPerSecond);
    });
}

std::int32_t UnitParameters::GetAvailableEnergy() {
    return 0;
}
std::int32_t UnitParameters::GetEquippedEnergy() {
    return 0;
}
float UnitParameters::LevelScrollingSpeedModifier() {
    return 0;
}

float UnitParameters::DamageReduceDelimiter() {
    return Scalar(ParamType::DamageReduceDelimiter, [this] {
        return FoldScalar(ParamType::DamageReduceDelimiter,
                          static_cast<float>(_characteristics.damageReduceDelimiter));
    });
}

float UnitParameters::Armor() {
    return Scalar(ParamType::Armor, [this] {
        // Fractions are dropped after folding, not before: a folded 12.9 counts as 12 points. The
        // truncated number is what gets cached and what GetReceivedDamage subtracts.
        return std::trunc(FoldScalar(ParamType::Armor, static_cast<float>(_characteristics.armor)));
    });
}

float UnitParameters::PickUpRadius() {
    return Scalar(ParamType::PickUpRadius,
                  [this] { return FoldScalar(ParamType::PickUpRadius, _characteristics.pickUpRadius); });
}

// Move speed modifiers applied to another base. It bypasses Scalar because the MoveSpeed entry
// already holds the normal speed, and storing this one there would mix the two. Units without
// enemy characteristics get 0.
float UnitParameters::AttackSpeedUpSpeed() {
    const auto* enemy = dynamic_cast<const EnemyCharacteristics*>(&_characteristics);
    return enemy ? FoldScalar(ParamType::MoveSpeed, enemy->attackSpeedUpSpeed) : 0.0f;
}

// Folded directly for the same reason as AttackSpeedUpSpeed, and also 0 for a unit that is not an
// enemy.
float UnitParameters::MoveSpeedInBurst() {
    const auto* enemy = dynamic_cast<const EnemyCharacteristics*>(&_characteristics);
    return enemy ? FoldScalar(ParamType::MoveSpeed, enemy->moveSpeedInBurst) : 0.0f;
}

float UnitParameters::DamageForExplosion() const {
    return _characteristics.damageForExplosion;
}
const BallisticsSettings& UnitParameters::BallisticsSettings() const {
    return _characteristics.ballisticsSettings;
}
bool UnitParameters::DontExplodeAfterDeath() const {
    return _characteristics.dontExplodeAfterDeath;
}

// The cache key is the type and slot, without the weapon, so a slot is expected to keep its weapon
// between cache clears. A null weapon starts from 0 but is still folded, so flat bonuses can give
// damage without a weapon.
float UnitParameters::GetDamage(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::Damage, slot, [&] {
        return Fold(ParamType::Damage, weapon ? static_cast<float>(weapon->damage) : 0.0f, weapon, slot);
    });
}

float UnitParameters::GetAttackSpeed(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::AttackSpeed, slot, [&] {
        return Fold(ParamType::AttackSpeed, weapon ? weapon->attackSpeed : 0.0f, weapon, slot);
    });
}

float UnitParameters::GetSprayAps(const SprayWeaponCharacteristic* weapon, EquipType slot) {
    return PerSlot(ParamType::AttackSpeed, slot, [&] {
        // The tick rate takes AttackSpeed modifiers, so an attack speed bonus also makes a spray
        // tick faster.
        return Fold(ParamType::AttackSpeed, weapon ? weapon->ticksPerSecond : 0.0f, weapon, slot);
    });
}

float UnitParameters::GetCriticalChance(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::CriticalHitChance, slot, [&] {
        return Fold(ParamType::CriticalHitChance, weapon ? weapon->_critHitChance : 0.0f, weapon, slot);
    });
}

float UnitParameters::GetCriticalHitMultiplier(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::CriticalHitMultiplier, slot, [&] {
        const float folded =
            Fold(ParamType::CriticalHitMultiplier, weapon ? weapon->_critHitMultiplyer : 1.0f, weapon, slot);
        // A critical hit may not weaken a shot: a folded 0.8 is raised to 1. The clamp sits inside
        // the lambda, so the cached value is already the raised one.
        return std::max(1.0f, folded);
    });
}

// Not cached, because the base is the caller's share and may differ from call to call.
float UnitParameters::GetReviveHpPercent(float share) {
    float value = share;
    _paramsModifier.ProcessParam(ParamType::ReviveHpMultiplier, value, true, _mainWeapon, EquipType::None);
    return value;
}

float UnitParameters::GetAccuracyAngle(const RangeWeaponCharacteristic* weapon, EquipType slot) {
    return PerSlot(ParamType::AccuracyAngle, slot, [&] {
        return Fold(ParamType::AccuracyAngle, weapon ? weapon->_accuracyAngle : 0.0f, weapon, slot);
    });
}

// The weapon's aoeDamage is a percentage of its folded damage, not an amount. With damage 40 and a
// folded percentage of 50 the result is 40 * 50 / 100 = 20. Damage modifiers therefore count here
// too, through GetDamage, and RemoveFromCache ties the two entries together.
float UnitParameters::GetAoeDamage(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::AoeDamage, slot, [&] {
        const float percent =
            Fold(ParamType::AoeDamage, weapon ? static_cast<float>(weapon->aoeDamage) : 0.0f, weapon, slot);
        return GetDamage(weapon, slot) * percent / 100.0f;
    });
}

float UnitParameters::GetAoeRadius(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::AoeRadius, slot, [&] {
        return Fold(ParamType::AoeRadius, weapon ? weapon->aoeRadius : 0.0f, weapon, slot);
    });
}

float UnitParameters::GetDamageDistance(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::DamageDistance, slot, [&] {
        return Fold(ParamType::DamageDistance, weapon ? weapon->_damageDistance : 0.0f, weapon, slot);
    });
}

float UnitParameters::GetAttackDistance(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    return PerSlot(ParamType::AttackDistance, slot, [&] {
        return Fold(ParamType::AttackDistance, weapon ? weapon->_attackDistance : 0.0f, weapon, slot);
    });
}

float UnitParameters::GetSprayLength(const SprayWeaponCharacteristic* weapon, EquipType slot) {
    return PerSlot(ParamType::SprayLength, slot, [&] {
        return Fold(ParamType::SprayLength, weapon ? weapon->sprayLength : 0.0f, weapon, slot);
    });
}

// Folded on each call and without a slot, so modifiers bound to an equipment slot are not asked
// for on that slot's behalf.
float UnitParameters::GetProjectileSpeed(const RangeWeaponCharacteristic* weapon) {
    return Fold(ParamType::ProjectileSpeed, weapon ? weapon->_projectileSpeed : 0.0f, weapon,
                EquipType::None);
}

float UnitParameters::GetProjectileMaxSpeed(const RangeWeaponCharacteristic* weapon) {
    // The configured maximum takes no modifiers, so a speed bonus could pass it; the larger one
    // wins. With a maximum of 10 and a speed raised to 14 the result is 14.
    return std::max(weapon ? weapon->projectileMaxSpeed : 0.0f, GetProjectileSpeed(weapon));
}

float UnitParameters::GetProjectileAcceleration(const RangeWeaponCharacteristic* weapon) {
    // Takes no modifiers; a negative setting counts as 0, so a projectile does not slow down
    // through it.
    return std::max(0.0f, weapon ? weapon->projectileAcceleration : 0.0f);
}

std::int32_t UnitParameters::GetProjectileCount(const RangeWeaponCharacteristic* weapon, EquipType slot) {
    return static_cast<std::int32_t>(PerSlot(ParamType::ProjectileCount, slot, [&] {
        // Partial projectiles are dropped: a folded 2.9 fires 2. Truncation follows the overrides,
        // so a fractional override is cut as well.
        return std::trunc(FoldWithOverrides(ParamType::ProjectileCount,
                                            weapon ? static_cast<float>(weapon->_projectileCount) : 0.0f,
                                            weapon, slot));
    }));
}

std::int32_t UnitParameters::GetProjectileCount(const BallisticWeaponCharacteristic* weapon, EquipType slot) {
    return static_cast<std::int32_t>(PerSlot(ParamType::ProjectileCount, slot, [&] {
        // For a ballistic weapon the number of shots plays the part of the projectile count and
        // takes the same modifiers and overrides.
        return std::trunc(FoldWithOverrides(ParamType::ProjectileCount,
                                            weapon ? static_cast<float>(weapon->shootsCount) : 0.0f, weapon,
                                            slot));
    }));
}

float UnitParameters::GetProjectileDistance(const RangeWeaponCharacteristic* weapon, EquipType slot) {
    return PerSlot(ParamType::ProjectileDistance, slot, [&] {
        // The attack distance arrives already folded, so its modifiers act before those of
        // ProjectileDistance. A distance of 10 raised to 12, plus 3 additional, gives a base of 15
        // for the second folding.
        const float base =
            GetAttackDistance(weapon, slot) + (weapon ? weapon->_attackAdditionalDistance : 0.0f);
        return FoldWithOverrides(ParamType::ProjectileDistance, base, weapon, slot);
    });
}

std::int32_t UnitParameters::GetRicochetCount(const RangeWeaponCharacteristic* weapon, EquipType slot) {
    return static_cast<std::int32_t>(PerSlot(ParamType::ProjectileRicochetCount, slot, [&] {
        return std::trunc(FoldWithOverrides(ParamType::ProjectileRicochetCount,
                                            weapon ? static_cast<float>(weapon->ricochetCount) : 0.0f, weapon,
                                            slot));
    }));
}

// The base comes from the caller but is not part of the cache key, so one slot needs the same
// baseRange between cache clears.
float UnitParameters::GetSearchTargetRange(const BaseWeaponCharacteristics* weapon, EquipType slot,
                                           float baseRange) {
    return PerSlot(ParamType::SearchTargetRange, slot,
                   [&] { return FoldWithOverrides(ParamType::SearchTargetRange, baseRange, weapon, slot); });
}

float UnitParameters::GetBallisticPerShootDelay(const BaseWeaponCharacteristics* weapon, EquipType slot) {
    const auto* ballistic = dynamic_cast<const BallisticWeaponCharacteristic*>(weapon);
    // Covers a null weapon as well as another kind. Returning before PerSlot keeps this 0 out of
    // the slot's cache.
    if (!ballistic) return 0;
    return PerSlot(ParamType::BallisticPerShootDelay, slot, [&] {
        return FoldWithOverrides(ParamType::BallisticPerShootDelay, ballistic->perShootDelay, weapon, slot);
    });
}

// A flag cannot be summed or scaled, so only overrides apply: the first matching one replaces the
// weapon's setting, in either direction.
bool UnitParameters::GetProjectileReturnToPlayer(const RangeWeaponCharacteristic* weapon, EquipType slot) {
    bool value = weapon && weapon->ReturnToOwner;
    _paramsModifier.ProcessOverrideParameterBoosters(ParamType::ProjectileReturnToOwner, value, slot, weapon);
    return value;
}

ProjectileRicochetType UnitParameters::GetRicochetType(const RangeWeaponCharacteristic* weapon,
                                                       EquipType slot) {
    // ReflectAngle is the starting value without a weapon; an override can still replace it.
    ProjectileRicochetType value = weapon ? weapon->RicochetType : ProjectileRicochetType::ReflectAngle;
    _paramsModifier.ProcessOverrideParameterBoosters(ParamType::ProjectileRicochetType, value, slot, weapon);
    return value;
}

RangeWeaponAttackType UnitParameters::GetRangeAttackType(const RangeWeaponCharacteristic* weapon,
                                                         EquipType slot) {
    RangeWeaponAttackType value = weapon ? weapon->AttackType : RangeWeaponAttackType::Default;
    _paramsModifier.ProcessOverrideParameterBoosters(ParamType::RangeWeaponAttackType, value, slot, weapon);
    return value;
}

bool UnitParameters::GetCanPierce(const RangeWeaponCharacteristic* weapon, EquipType slot) {
    // Effects can grant piercing but not take it away: a weapon that pierces by itself is answered
    // without asking the modifier.
    return (weapon && weapon->_canPirce) || _paramsModifier.PierceEnabled(weapon, slot);
}

std::int32_t UnitParameters::GetKnockBackForce(const BaseWeaponCharacteristics* weapon) const {
    return weapon ? weapon->knockBackForce : 0;
}

float UnitParameters::GetAttackAdditionalDistance(const RangeWeaponCharacteristic* weapon) const {
    return weapon ? weapon->_attackAdditionalDistance : 0.0f;
}

// Armor comes off first, so percentage modifiers act on what is left: 50 damage against 12 armor
// leaves 38, and a halving modifier makes it 19.
float UnitParameters::GetReceivedDamage(float damage) {
    // May go below zero and is passed on that way: 10 damage against 12 armor gives -2, which a
    // flat +5 turns into 3.
    float value = damage - Armor();
    _paramsModifier.ProcessParam(ParamType::ReceivedDamage, value, false, nullptr, EquipType::None);
    // The clamp comes last, so armor or reductions stronger than the hit cannot turn it into
    // healing.
    return std::max(0.0f, value);
}

float UnitParameters::GetSkillCooldown(const IEntityWithModifiableParameters* entity, float baseValue,
                                       EquipType source) {
    // Reductions can push the folded time below zero, so it stops at 0. The duration and value
    // getters have no such floor and can return negative numbers.
    return std::max(0.0f, ThreeStages(entity, ParamType::SkillCooldown, baseValue, source));
}

float UnitParameters::GetSkillDuration(const IEntityWithModifiableParameters* entity, float baseValue,
                                       EquipType source) {
    return ThreeStages(entity, ParamType::SkillDuration, baseValue, source);
}

float UnitParameters::GetSkillValue(const IEntityWithModifiableParameters* entity, float baseValue,
                                    EquipType source) {
    return ThreeStages(entity, ParamType::SkillValue, baseValue, source);
}

float UnitParameters::GetSkillParam(const IEntityWithModifiableParameters* entity, ParamType type,
                                    float baseValue, EquipType source) {
    return ThreeStages(entity, type, baseValue, source);
}

std::int32_t UnitParameters::GetSkillParam(const IEntityWithModifiableParameters* entity, ParamType type,
                                           std::int32_t baseValue, EquipType source) {
    // The fraction is cut toward zero, so 3.9 becomes 3. The trip through float also means bases
    // above 16,777,216 may lose their last digits.
    return static_cast<std::int32_t>(ThreeStages(entity, type, static_cast<float>(baseValue), source));
}

// Applies only the entity's own modifiers and changes the caller's value in place, skipping the
// first two steps of ThreeStages.
void UnitParameters::GetSpiralProjectileRadiusIncreaseDelta(const IEntityWithModifiableParameters* entity,
                                                            float& value, EquipType source) {
    _paramsModifier.ProcessParamForEntityWithModifiableParams(
        entity, ParamType::SpiralTrajectoryRadiusIncreaseDelta, value, source);
}

void UnitParameters::ProcessDamageByTag(std::string_view enemyTag, float& damage, EquipType source) {
    _paramsModifier.ProcessDamageByTag(enemyTag, damage, source);
}

void UnitParameters::ProcessDamageByTag(std::string_view enemyTag, std::int32_t& damage, EquipType source) {
    float value = static_cast<float>(damage);
    _paramsModifier.ProcessDamageByTag(enemyTag, value, source);
    // Cut toward zero after the float version: 99 raised by 15 percent is 113.85 and becomes 113.
    damage = static_cast<std::int32_t>(value);
}

engine::RandomGenerator& UnitParameters::SharedRandom() {
    // One generator for all units, created on first use. A draw for one unit shifts the sequence
    // the others see, so access has to stay on one thread.
    static engine::RandomGenerator generator;
    return generator;
}

// Restarts the sequence for all units at once; repeating a run's rolls also takes the same order
// of draws.
void UnitParameters::SeedSharedRandom(std::uint64_t seed) {
    SharedRandom().Seed(seed);
}

// A single roll decides whether the table fires at all; then boostersCount picks are drawn by
// weight. Each pick's entries are handed out with one stack by their own target rules.
void UnitParameters::ProcessWeaponChanceTable(const BaseWeaponCharacteristics& weapon,
                                              BoosterEffectsApplier& applier, const engine::Vector3& position,
                                              Unit* target, engine::RandomGenerator& random) {
    const BoosterChanceData& table = weapon.boosters;
    // Leaves before any draw, so a weapon without a working table does not advance the shared
    // sequence.
    if (table.boosterChance <= 0 || table.boostersCount < 1) return;
    const double roll = random.NextDouble();
    // The product has to be strictly above the roll: a modifier of 2 and a chance of 0.25 make
    // 0.5, which passes a roll of 0.49 but not 0.5. Written as a negation, it also stops on a NaN.
    if (!(static_cast<double>(weapon.effectChanceModifier * table.boosterChance) > roll)) return;
    for (std::int32_t i = 0; i < table.boostersCount; ++i) {
        // The table is not changed by a pick, so the same element can come up more than once in
        // one hit.
        const BoosterWeighElement* picked = ByWeightRandom::RandomElementByWeight(table.boosters, random);
        // A null pick ends the remaining draws too, not just this one.
        if (picked == nullptr) return;
        for (const BoosterElement& entry : picked->boosters)
            applier.Process(entry.target, position, target, entry.targetVariable, entry.booster, 1);
    }
}

void UnitParameters::ProcessWeaponBoosters(const BaseWeaponCharacteristics* weapon,
                                           BoosterEffectsApplier& applier, const engine::Vector3& position,
                                           Unit* target, bool isMain, bool isCritical) {
    engine::RandomGenerator& random = SharedRandom();
    // The weapon's own table goes before the held boosters. Both draw from the same generator, so
    // swapping them would change the outcome for a given seed. Without a weapon the held boosters
    // still run.
    if (weapon) ProcessWeaponChanceTable(*weapon, applier, position, target, random);
    _paramsModifier.ProcessHeldWeaponBoosters(weapon, applier, position, target, isMain, isCritical, random);
}

void UnitParameters::ProcessBoosterTriggeredOnBulletHit(
    Unit& owner, const BaseWeaponCharacteristics* weapon, EquipType slot, IWeaponBullet& bullet,
    const engine::Vector3& targetPosition, float damage, bool isCritical, bool isMain, Unit* target,
    const std::optional<engine::Ray>& ray, const BulletDamageCheck* hitCheck,
    const WeaponParameters& weaponParameters, float critMultiplier) {
    // Passed on unchanged, with no rolls and no caching here; what reacts to the hit is up to the
    // modifier source.
    _paramsModifier.ProcessBoosterTriggeredOnBulletHit(owner, weapon, slot, bullet, targetPosition, damage,
                                                       isCritical, isMain, target, ray, hitCheck,
                                                       weaponParameters, critMultiplier);
}

float UnitParameters::GetBaseHealth() {
    return static_cast<float>(_characteristics.maxHealth);
}

}  // namespace game
