/*
 * Turns one attack into one or more pooled projectiles. Attack picks an aim point,
 * InstantiateProjectiles resolves parameters, damage and critical once, and the attack type then
 * selects a fan, several targets or a forward and backward shot. These all end in Shoot, which
 * works out a rotation per projectile and passes it to SpawnProjectile. Hits come back later
 * through callbacks that capture this object, so it must outlive its projectiles in flight.
 */
#include "game/Battle/Weapons/RangeWeaponAttack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>

#include "engine/core/Exceptions.h"
#include "engine/math/Quaternions.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Projectiles/Projectile.h"
#include "game/Battle/Projectiles/ProjectileTargetSelector.h"
#include "game/Battle/Units/HitCollider.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/WeaponSkinData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

// The tolerance is relative: near 360 it is about 0.00036, so 359.9998 counts as a full circle and
// 359.99 does not.
bool IsFullCircle(float angle) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(angle), 360.0f), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(360.0f - angle) < tolerance;
}

engine::Vector3 HitPosition(Unit& unit) {
    return ProjectileTargetSelector::HitPointOf(unit).Position();
}

}  // namespace

RangeWeaponAttack::RangeWeaponAttack(engine::Transform* projectileStartTr, UnitParameters& unitParameters,
                                     const RangeWeaponCharacteristic& r, Unit* ownerUnit, std::string source,
                                     BoosterEffectsApplier* boosterEffectApplier, bool isMain,
                                     ObjectPool* pool, EquipType weaponSlot)
    : WeaponAttackBehaviour(unitParameters, ownerUnit, std::move(source), r, isMain, pool, weaponSlot),
      _r(r),
      _boosterEffectsApplier(boosterEffectApplier),
      _projectileStartTr(projectileStartTr),
      _baseProjectile(r.ProjectileTemplate()),
      _critProjectile(r.ProjectileTemplateCritical()) {}

void RangeWeaponAttack::TryApplySkin(const WeaponSkinData& skin) {
    const auto* range = dynamic_cast<const RangeWeaponSkinData*>(&skin);
    if (!range)
        throw engine::ArgumentOutOfRangeException("The weapon " + _r.Id() + " takes only ranged skins");
    // Each template is replaced on its own, so a skin may change just one and leave the other name
    // empty.
    if (!range->BaseProjectile.empty()) _baseProjectile = range->BaseProjectile;
    if (!range->CritProjectile.empty()) _critProjectile = range->CritProjectile;
}

RangeWeaponParameters RangeWeaponAttack::GetAttackParameters() {
    return _r.GetRangeParameters(parameters, WeaponSlot());
}

float RangeWeaponAttack::GetDamage() {
    return GetParameter(ParamType::Damage);
}

// Without a target the point lies one unit ahead of the attack start along the owner's forward, so
// an owner is required in that case.
engine::Vector3 RangeWeaponAttack::AimAt(Unit* target) {
    if (target) return HitPosition(*target);
    Unit* unit = Owner();
    engine::Transform& start = unit->AttackStartPoint();
    return start.Position() + unit->GetTransform().Forward();
}

engine::Task<void> RangeWeaponAttack::Attack(Unit* target) {
    if (CheckCanAttackConditions(target)) InstantiateProjectiles(AimAt(target), target);
    co_return;
}

void RangeWeaponAttack::InstantiateProjectiles(const engine::Vector3& targetHitPos, Unit* target) {
    const RangeWeaponParameters info = GetAttackParameters();
    float damage = GetDamage();
    const bool critical = CheckCritical(damage);
    switch (info.AttackType) {
        case RangeWeaponAttackType::MultiShot:
            MultiShoot(info, damage, critical, target, targetHitPos);
            break;
        case RangeWeaponAttackType::BackShot:
            BackShot(info, damage, critical, target, targetHitPos);
            break;
        default:
            Shoot(info, damage, critical, target, targetHitPos, 0);
            break;
    }
}

// An override of 0 means "use the weapon's own projectile count"; other values replace it.
void RangeWeaponAttack::Shoot(const RangeWeaponParameters& info, float damage, bool critical, Unit* target,
                              const engine::Vector3& aim, std::int32_t overrideProjectileCount) {
    const std::int32_t n = overrideProjectileCount != 0 ? overrideProjectileCount : info.ProjectileCount;
    const bool full = IsFullCircle(info.AccuracyAngle);
    float step = 0;
    // A full circle has n gaps because its ends meet, while an open fan has n - 1: 4 projectiles
    // over 360 degrees are 90 apart, 3 over 60 are 30 apart. A single projectile goes straight, so
    // the step is not used for it.
    if (_r.splitProjectilesByAccuracyAngle && n > 0)
        step = full ? info.AccuracyAngle / static_cast<float>(n)
                    : info.AccuracyAngle / static_cast<float>(n - 1);
    for (std::int32_t i = 0; i < n; ++i) {
        const engine::Vector3 from = _projectileStartTr->Position();
        engine::Vector3 direction = aim - from;
        if (_r._projectileKeepsHeight) direction.y = 0;
        // A direction shorter than about 1e-6 gives no usable heading, for instance when the
        // height was dropped and the aim is straight above, so the muzzle's rotation is used.
        const engine::Quaternion base = glm::dot(direction, direction) > 1e-12f
                                            ? engine::LookRotation(direction)
                                            : _projectileStartTr->Rotation();
        float offset = 0;
        if (_r.splitProjectilesByAccuracyAngle) {
            // Offsets alternate sides around the first, straight projectile: 3 over 60 degrees
            // give 0, 30, -30. In an open fan with an even count the last one also flies straight:
            // 4 over 60 give 0, 20, -20, 0. A full circle of 4 gives 0, 90, -90, 180.
            const bool straight = n == 1 || i == 0 || (!full && n % 2 == 0 && i == n - 1);
            if (!straight) {
                offset = i % 2 == 1 ? step * static_cast<float>(i + 1) / 2.0f
                                    : -step * static_cast<float>(i) / 2.0f;
            }
        } else {
            // Here the angle is the limit on each side, so 10 allows offsets from -10 to 10,
            // whereas the split fan treats it as the total width.
            offset = engine::Random::Range(-info.AccuracyAngle, info.AccuracyAngle);
        }
        // Multiplying on the right turns around the aimed frame's own up axis, so a fan aimed up
        // or down tilts with the aim.
        const engine::Quaternion rotation = base * engine::AngleAxis(offset, engine::Axis::Up);
        SpawnProjectile(from, rotation, target, info, critical, damage);
    }
}

// The first shot goes to the given target, then each further one to the closest enemy not yet
// chosen. A count of 3 gives at most three shots, fewer when no enemy is left in range.
void RangeWeaponAttack::MultiShoot(const RangeWeaponParameters& info, float damage, bool critical,
                                   Unit* target, const engine::Vector3& aim) {
    Shoot(info, damage, critical, target, aim, 1);
    ProjectileTargetSelector::TransformSet excluded;
    if (target) excluded.insert(&ProjectileTargetSelector::HitPointOf(*target));
    const float range = GetParameter(ParamType::AttackDistance);
    Unit* unit = Owner();
    for (std::int32_t k = 1; k < info.ProjectileCount && unit; ++k) {
        Unit* next = ProjectileTargetSelector::TryGetClosestEnemy(*unit, _boosterEffectsApplier, nullptr,
                                                                  range, &excluded);
        if (!next) break;
        // The set holds hit point transforms, the same key as for the first target, so no enemy is
        // picked twice.
        excluded.insert(&ProjectileTargetSelector::HitPointOf(*next));
        Shoot(info, damage, critical, next, HitPosition(*next), 1);
    }
}

// The full volley goes forward, then a single projectile goes back without a target. Its aim point
// lies behind the muzzle at the same horizontal distance and at the original aim height: a muzzle
// at z = 0 facing +z with the aim at z = 10 gives z = -10.
void RangeWeaponAttack::BackShot(const RangeWeaponParameters& info, float damage, bool critical, Unit* target,
                                 const engine::Vector3& aim) {
    Shoot(info, damage, critical, target, aim, 0);
    const engine::Vector3 from = _projectileStartTr->Position();
    const engine::Vector3 forward = _projectileStartTr->Forward();
    const float d = std::hypot(aim.x - from.x, aim.z - from.z);
    Shoot(info, damage, critical, nullptr, {from.x - d * forward.x, aim.y, from.z - d * forward.z}, 1);
}

void RangeWeaponAttack::SpawnProjectile(const engine::Vector3& from, const engine::Quaternion& rotation,
                                        Unit* target, const RangeWeaponParameters& info, bool critical,
                                        float damage) {
    // A critical shot without a template of its own falls back to the base one.
    const std::string& name = critical && !_critProjectile.empty() ? _critProjectile : _baseProjectile;
    ObjectPool* pool = Pool();
    if (!pool)
        throw engine::InvalidOperationException("The weapon " + _r.Id() +
                                                " has no object pool to shoot from");
    Projectile& projectile = pool->Get<Projectile>(name, nullptr, nullptr, false);
    projectile.GetTransform().SetPositionAndRotation(from, rotation);
    const Event<>::HandlerId hit = projectile.OnHit.Add([this] { OnProjectileHit(); });
    // The id is known only after Add returns, so the handler captures a shared slot that is filled
    // afterwards. Dropping both handlers on removal keeps a reused projectile from reporting hits
    // to an earlier shot.
    auto removed = std::make_shared<Event<>::HandlerId>(0);
    *removed = projectile.OnRemove.Add([&projectile, hit, removed] {
        projectile.OnHit.Remove(hit);
        projectile.OnRemove.Remove(*removed);
    });
    Unit* unit = Owner();
    // Direct damage is fixed at launch, while area damage is passed as a function and read when
    // the projectile calls it.
    projectile.Initialize(
        IsMain(), unit->Parameters(), _r, target, damage, critical,
        [this](engine::Transform& tr, float a, std::int32_t b, bool isCritical, Unit*& u,
               const engine::Vector3& point, const BaseWeaponCharacteristics* weapon) {
            return TryTakeDamage(tr, a, b, isCritical, u, point, weapon);
        },
        unit, [this] { return GetAoeDamage(); }, WeaponSlot(), info, 0);
}

bool RangeWeaponAttack::TryTakeDamage(engine::Transform& target, float damage, std::int32_t knockBackForce,
                                      bool critical, Unit*& u, const engine::Vector3& impactPoint,
                                      const BaseWeaponCharacteristics* weapon) {
    // Cleared first so that a failed hit never leaves the caller with an old unit.
    u = nullptr;
    Unit* unit = nullptr;
    if (auto* hitCollider = target.GetObject().GetComponent<HitCollider>()) unit = hitCollider->Unit();
    if (!unit) unit = target.GetObject().GetComponentInParent<Unit>();
    if (!unit) return false;
    if (!WeaponAttackBehaviour::TryTakeDamage(unit, damage, knockBackForce, critical, weapon, u))
        return false;
    // The impulse follows only a hit that was accepted, and it gets the distance from the impact
    // point to the struck transform.
    if (const WeaponBallisticImpulseSettings* impulse = _r.ImpulseSettings();
        impulse && impulse->MakeImpulseOnHit())
        unit->HandleImpulse(impactPoint, glm::length(impactPoint - target.Position()), impulse);
    return true;
}

}  // namespace game
