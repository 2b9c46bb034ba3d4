/*
 * Runs one shot from spawn to release. Initialize copies the shot's data, prepares the movement
 * object and may hit a unit at once; after that FixedUpdate aims, searches for a hit and moves, in
 * that order. A hit goes through TryHit to the damage callback and then to TryRemove, which tries
 * a ricochet, then a return to the owner, then the pool. Callbacks and overrides can release the
 * projectile in the middle of a step, so _initialized is tested again after them. Flags changed in
 * flight are restored partly by Initialize and partly by ReturnToPool, and a new flag needs one of
 * the two.
 */
#include "game/Battle/Projectiles/Projectile.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "engine/vfx/TrailRenderer.h"
#include "game/Battle/Projectiles/ProjectileMovement.h"
#include "game/Battle/Projectiles/ProjectileTargetSelector.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

namespace {

// Lengths up to 0.00001 give the zero vector, because dividing by them would produce huge or
// non-finite components.
engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? engine::Vector3(0.0f) : v / length;
}

}  // namespace

// One buffer is shared by all projectiles, so its contents count only until the next overlap query
// overwrites them.
std::array<engine::Collider*, Projectile::kCollidersCacheSize>& Projectile::CollidersCache() {
    static std::array<engine::Collider*, kCollidersCacheSize> cache{};
    return cache;
}

Projectile::Projectile() : _movement(std::make_unique<ProjectileMovement>()) {
    // Clearing a vector keeps its capacity, so the per-step ray search allocates nothing until a
    // scene has more than 16 distinct target heights.
    _raycastUnitHeights.reserve(16);
}

// Defined here because the unique_ptr needs the complete ProjectileMovement type to delete it, and
// the header only declares that type.
Projectile::~Projectile() = default;

void Projectile::Inject(ObjectPool* objectPool, BoosterEffectsApplier* boosterEffectsApplier,
                        engine::PhysicsWorld* physics, AttackLayers* attackLayers) {
    _objectPool = objectPool;
    _attackLayers = attackLayers;
    _boosterEffectsApplier = boosterEffectsApplier;
    _physics = physics;
}

engine::Vector3 Projectile::HitPointOf(const Unit& unit) const {
    return ProjectileTargetSelector::HitPointOf(const_cast<Unit&>(unit)).Position();
}

void Projectile::Initialize(bool isMain, UnitParameters& p, const RangeWeaponCharacteristic& r, Unit* target,
                            float damage, bool isCritical, CheckFunc tryTakeDamageAction, Unit* owner,
                            std::function<float()> getAoeDamage, EquipType sourceSlot,
                            const RangeWeaponParameters& parameters, std::uint32_t generation) {
    // Checked before any field changes, so a throw leaves the projectile as it came from the pool.
    if (parameters.MaxSpeed < 0) {
        throw engine::ArgumentException("The weapon " + r.Id() + " has a negative maximum projectile speed");
    }
    if (engine::TrailRenderer* trail = _trail.Get()) trail->Clear();
    _previousHits.clear();
    _isCritical = isCritical;
    // ReturnToPool left _initialized false, so an OnEnable raised by this activation returns at
    // once and does not cast rays with the previous shot's mask and owner.
    GetObject().SetActive(true);
    _isMain = isMain;
    _parameters = &p;
    _weaponCharacteristics = &r;
    _target = engine::Ref<Unit>(target);
    TryTakeDamageAction = std::move(tryTakeDamageAction);
    _damage = damage;
    _sourceEquipSlot = sourceSlot;
    _knockBackForce = p.GetKnockBackForce(&r);
    _currentMask =
        owner && _attackLayers ? _attackLayers->GetMaskForFaction(owner->Faction()) : engine::LayerMask();
    _owner = engine::Ref<Unit>(owner);
    _getAoeDamage = std::move(getAoeDamage);
    _initialized = true;
    _currentLifeTime = 0;
    // The direct hit passes _damage to the callback without this factor; it multiplies the area
    // damage and is handed to the boosters.
    _criMult = isCritical ? p.GetCriticalHitMultiplier(&r, sourceSlot) : 1.0f;
    _generation = generation;
    _weaponParameters = parameters;
    _canPierce = parameters.CanPierce;
    _ricochetCount = parameters.RicochetCount;
    _returnToOwner = parameters.ReturnToPlayer;
    _ricochetSearchTargetRange = parameters.RicochetSearchTargetRange;
    _projectileRicochetType = parameters.RicochetType;
    _lockOnTarget = parameters.RaycastAlwaysTarget;
    // A positive override on the weapon wins over the template's value: with _lifeTime 1, an
    // override of 2.5 gives 2.5 and an override of 0 gives 1.
    const float lifeTime = r.overrideProjectileLifeTime > 0 ? r.overrideProjectileLifeTime : _lifeTime;
    // Both speeds are scaled here, so a configured Speed of 3 reaches the movement as 21. A
    // negative acceleration is raised to 0.
    _movement->Init(parameters.TrajectoryData, owner ? &owner->Transform() : nullptr, GetTransform(),
                    parameters.ProjectileDistance, lifeTime, parameters.Speed * SpeedMultiplier,
                    parameters.MaxSpeed * SpeedMultiplier, std::max(0.0f, r.projectileAcceleration), &p,
                    sourceSlot);
    // Must stay last, since the hit uses the fields set above and may release the projectile. The
    // search starts one unit behind the muzzle, because a ray that began inside a unit standing
    // there could miss it.
    if (!parameters.IgnoreRaycastOnProjectileSpawn) {
        const engine::Vector3 forward = GetTransform().Forward();
        TryHit(TryGetRaycastHitFromNearestEnemy(1, GetTransform().Position() - forward,
                                                {forward.x, 0, forward.z}),
               false, true);
    }
}

// TryHit ignores this transform until FixedUpdate has counted past _ricochetTargetCooldown, which
// keeps a bouncing projectile from striking the unit it is just leaving.
void Projectile::ResetRicochetCooldown(engine::Transform* target) {
    _ricochetedTarget = target;
    _ricochetedTargetCooldown = 0;
}

// Covers an object enabled again during its flight. Unlike the spawn check in Initialize, it casts
// a single ray at the projectile's own height and along its full forward direction.
void Projectile::OnEnable() {
    if (!_initialized) return;
    _ricochetedTarget = nullptr;
    _ricochetedTargetCooldown = 0;
    const engine::Vector3 forward = GetTransform().Forward();
    TryHit(RaycastEnemy(GetTransform().Position() - forward, forward, 1), false, true);
}

void Projectile::FixedUpdate() {
    if (!_initialized) return;
    // A projectile on its way back to the owner goes on stepping even when CanMoveForward says no;
    // TryReturnToOwner then decides when that flight ends.
    if (_movement->CanMoveForward() || _checkOnlyDistance) {
        if (_scaling > 0) {
            // Stretches only x, by a factor of 1 + 9t. With _scaling 1 and a delta of 0.02, t is
            // 0.02 and x grows by 1.18 in this step; the growth compounds, since each step starts
            // from the current scale.
            const float t = std::clamp(_scaling * static_cast<float>(engine::Time::DeltaTime()), 0.0f, 1.0f);
            engine::Vector3 scale = GetTransform().LocalScale();
            scale.x = scale.x + (10 * scale.x - scale.x) * t;
            GetTransform().SetLocalScale(scale);
        }
        AutoRotateTowardsTarget();
        // An override may have released the projectile for want of a target, as the chain
        // lightning does.
        if (!_initialized) return;
        if (_ricochetCount > 0 && _ricochetedTarget) {
            _ricochetedTargetCooldown += static_cast<float>(engine::Time::FixedDeltaTime());
            if (_ricochetedTargetCooldown > _ricochetTargetCooldown) {
                _ricochetedTarget = nullptr;
                _ricochetedTargetCooldown = 0;
            }
        }
        if (TryHitAndMove()) return;
        // A piercing hit reports false although its OnHit listeners and boosters have run, and any
        // of them may have called ReturnToPool.
        if (!_initialized) return;
        if (_movement->TryMoveForward()) return;
    }
    // Reached when the movement is spent. With ignoreRicochet true no jump is used up, but the
    // impact effect and the area damage still happen.
    TryRemove(true, nullptr, engine::Vector3(0.0f), false);
}

// homingSpeed is the pause in seconds between turns, and homingMaxAngle limits each turn. With a
// pause of 0.05 and a fixed step of 0.02 the timer runs 0.03, 0.01, -0.01, so the projectile turns
// on every third step. Without a target the timer stays expired, and a new target is followed at
// once.
void Projectile::AutoRotateTowardsTarget() {
    if (!_weaponCharacteristics || !_weaponCharacteristics->HasHoming()) return;
    if (_homingTimer <= 0) {
        if (Unit* target = _target.Get()) {
            _movement->RotateTowards(HitPointOf(*target), _weaponCharacteristics->homingMaxAngle);
            _homingTimer = _weaponCharacteristics->homingSpeed;
        }
    }
    _homingTimer -= static_cast<float>(engine::Time::FixedDeltaTime());
}

bool Projectile::TryHitAndMove() {
    engine::Vector3 direction;
    Unit* target = _target.Get();
    if (_lockOnTarget && target) {
        direction = NormalizedOrZero(HitPointOf(*target) - GetTransform().Position());
    } else {
        direction = GetTransform().Forward();
    }
    // The rays run level because TryGetRaycastHitFromNearestEnemy already starts one at each
    // target height.
    direction.y = 0;
    // Looking ahead at least one movement step keeps a fast projectile from jumping over a unit
    // between two steps.
    const float length = std::max(_movement->MoveStep, _weaponCharacteristics->minDistanceToCheck);
    return TryHit(TryGetRaycastHitFromNearestEnemy(length, GetTransform().Position(), direction), true, true);
}

std::optional<engine::RaycastHit> Projectile::RaycastEnemy(const engine::Vector3& origin,
                                                           const engine::Vector3& dir, float length) {
    if (!_physics) return std::nullopt;
    engine::RaycastHit hit;
    const bool found =
        sphereCastRadius.Enabled()
            ? _physics->SphereCast(origin, sphereCastRadius.Value(), dir, hit, length, _currentMask,
                                   engine::TriggerQuery::Collide)
            : _physics->Raycast(origin, dir, hit, length, _currentMask, engine::TriggerQuery::Collide);
    if (!found) return std::nullopt;
    return hit;
}

// The height of startPos is ignored; each ray takes its own from a target's hit point. Heights are
// cut to thousandths, so 1.2345 becomes 1234 and the ray starts at 1.234, and units that share a
// value share a ray. Without an owner, a container or targets no ray is cast and the result is
// empty.
std::optional<engine::RaycastHit> Projectile::TryGetRaycastHitFromNearestEnemy(
    float length, const engine::Vector3& startPos, const engine::Vector3& dir) {
    _raycastUnitHeights.clear();
    Unit* owner = _owner.Get();
    EnemiesContainer* container =
        _boosterEffectsApplier ? _boosterEffectsApplier->EnemiesContainer() : nullptr;
    if (owner && container) {
        for (Unit* unit : container->EnumerateTargetsByOwnerFaction(owner->Faction())) {
            const auto height = static_cast<std::int32_t>(HitPointOf(*unit).y * 1000);
            if (std::find(_raycastUnitHeights.begin(), _raycastUnitHeights.end(), height) ==
                _raycastUnitHeights.end())
                _raycastUnitHeights.push_back(height);
        }
    }
    float best = length;
    std::optional<engine::RaycastHit> result;
    for (const std::int32_t height : _raycastUnitHeights) {
        const engine::Vector3 origin{startPos.x, static_cast<float>(height) / 1000.0f, startPos.z};
        std::optional<engine::RaycastHit> hit = RaycastEnemy(origin, dir, length);
        // On equal distances the later height wins.
        if (hit && hit->distance <= best) {
            best = hit->distance;
            result = hit;
        }
    }
    return result;
}

// False means the flight goes on, either because nothing was hit or because the hit was ignored or
// pierced. After true the caller must not move the projectile in this step.
bool Projectile::TryHit(const std::optional<engine::RaycastHit>& hit, bool moveForward,
                        bool dontCountIfNotUnit) {
    if (!hit) return false;
    engine::Transform* hitTransform = hit->GetTransform();
    if (!hitTransform || hitTransform == _ricochetedTarget) return false;
    Unit* unit = nullptr;
    bool unitHit = false;
    if (TryTakeDamageAction && TryTakeDamageAction(*hitTransform, _damage, _knockBackForce, _isCritical, unit,
                                                   hit->point, _weaponCharacteristics)) {
        OnHit.Invoke();
        // Runs before TryRemove lowers the count, so the last jump also shields the unit it starts
        // from.
        if (_ricochetCount > 0) ResetRicochetCooldown(hitTransform);
        TryApplyBoosters(engine::Ray(hit->point, NormalizedOrZero(hit->normal)), unit, _isCritical);
        // Ricochets are used up before piercing begins: with _canPierce and two jumps, the first
        // two hits bounce and the third passes through. A returning projectile has ricochets
        // disabled and so pierces at once.
        if (_canPierce && (_ricochetCount < 1 || _disableRicochet)) return false;
        // Has to come before TryRemove, which reads the projectile's position for the impact
        // effect and the area damage.
        if (moveForward) _movement->ForceMoveForward(hit->point);
        unitHit = true;
    } else {
        // The calls in this class all pass true, so a collider the callback refuses does not stop
        // the shot.
        if (dontCountIfNotUnit) return false;
    }
    TryRemove(false, hitTransform, hit->normal, unitHit);
    return true;
}

void Projectile::TryApplyBoosters(const engine::Ray& hitRay, Unit* target, bool isCritical) {
    Unit* owner = _owner.Get();
    if (!_parameters || !owner) return;
    if (_boosterEffectsApplier)
        _parameters->ProcessWeaponBoosters(_weaponCharacteristics, *_boosterEffectsApplier, hitRay.origin,
                                           target, _isMain, isCritical);
    const engine::Vector3 at = target ? HitPointOf(*target) : hitRay.origin;
    // The type needs its qualifier because the member function WeaponParameters() hides the name
    // inside the class.
    const game::WeaponParameters parameters = _weaponParameters;
    _parameters->ProcessBoosterTriggeredOnBulletHit(
        *owner, _weaponCharacteristics, _sourceEquipSlot, *this, {at.x, GetTransform().Position().y, at.z},
        _damage, _isCritical, _isMain, target, hitRay, &TryTakeDamageAction, parameters, _criMult);
}

// The effect, the feedback and the area damage come before the ricochet attempt, so they occur at
// every bounce and not only at the end of the flight.
void Projectile::TryRemove(bool ignoreRicochet, engine::Transform* hitTransform,
                           const engine::Vector3& normal, bool unitHit) {
    if (impact.Get() && _objectPool) {
        const engine::Vector3 own = GetTransform().Position();
        const engine::Vector3 at = hitTransform ? hitTransform->Position() : own;
        engine::SceneObject& effect = _objectPool->Get(impact.Get());
        effect.GetTransform().SetPositionAndRotation({at.x, own.y, at.z}, engine::Quaternion(1, 0, 0, 0));
    }
    if (engine::FeedbackPlayer* feedback = _feedback.Get()) feedback->PlayFeedbacks();
    TryDoAOEDamage(hitTransform);
    if (!ignoreRicochet && TryRicochet(hitTransform, normal, unitHit)) return;
    if (TryReturnToOwner()) return;
    ReturnToPool();
}

// The excluded transform has already taken the direct hit. The buffer's 128 slots limit how many
// colliders one blast can reach.
void Projectile::TryDoAOEDamage(engine::Transform* excludedTransform) {
    if (!_weaponCharacteristics || !_physics) return;
    const float radius = _weaponParameters.OverrideAoeRadius.Enabled()
                             ? _weaponParameters.OverrideAoeRadius.Value()
                             : _parameters->GetAoeRadius(_weaponCharacteristics, _sourceEquipSlot);
    if (!(radius > 0) || !_weaponCharacteristics->aoe) return;
    auto& cache = CollidersCache();
    const engine::Vector3 position = GetTransform().Position();
    const int count =
        _physics->OverlapSphereNonAlloc(position, radius, cache, _currentMask, engine::TriggerQuery::Collide);
    // Asked for once, so every unit in the blast shares the same base: 40 with a critical
    // multiplier of 1.5 deals 60 to each.
    const float damage = _getAoeDamage ? _getAoeDamage() : 0.0f;
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = cache[static_cast<std::size_t>(i)];
        engine::Transform& transform = collider->GetTransform();
        if (&transform == excludedTransform) continue;
        Unit* unit = nullptr;
        if (TryTakeDamageAction)
            TryTakeDamageAction(transform, damage * _criMult, _knockBackForce, _isCritical, unit,
                                collider->ClosestPoint(position), _weaponCharacteristics);
    }
}

void Projectile::TurnTowards(const Unit& unit) {
    _movement->RotateTowards(HitPointOf(unit), 360);
}

void Projectile::Ricochet_ReflectAngle(const engine::Vector3& normal, bool unitHit) {
    const engine::Vector3 forward = GetTransform().Forward();
    // Mirrors the flight about the normal: forward (0.6, 0, 0.8) against normal (0, 0, -1) has a
    // dot product of -0.8 and leaves as (0.6, 0, -0.8).
    engine::Vector3 direction = forward - 2.0f * glm::dot(forward, normal) * normal;
    // Off a unit the bounce scatters a little, so that shots do not repeat one path.
    if (unitHit) {
        const glm::vec2 u = engine::Random::InsideUnitCircle();
        direction += engine::Vector3(u.x / 1.25f, 0, u.y / 1.25f);
    }
    // Scatter can nearly cancel the direction, and a zero vector has no rotation to look along;
    // the old heading is kept then.
    if (glm::dot(direction, direction) > 1e-12f)
        _movement->Trajectory()->SetCenterRotation(engine::LookRotation(direction));
    if (_stableYPositionAfterFirstHit) _movement->Trajectory()->FreezeY(true);
}

bool Projectile::TryRicochet(engine::Transform* hit, const engine::Vector3& normal, bool unitHit) {
    if (_ricochetCount < 1 || _disableRicochet) return false;
    // The jump is spent even if a unique search then finds nobody.
    --_ricochetCount;
    _movement->Distance = _weaponCharacteristics->_attackAdditionalDistance;
    Unit* owner = _owner.Get();
    auto reflect = [&] { Ricochet_ReflectAngle(normal, unitHit); };
    auto closest = [&](const ProjectileTargetSelector::TransformSet* excluded) -> bool {
        Unit* next = owner ? ProjectileTargetSelector::TryGetClosestEnemy(
                                 *owner, _boosterEffectsApplier, hit, _ricochetSearchTargetRange, excluded)
                           : nullptr;
        if (!next) return false;
        _target = engine::Ref<Unit>(next);
        TurnTowards(*next);
        return true;
    };
    auto random = [&](const ProjectileTargetSelector::TransformSet* excluded) -> bool {
        EnemiesContainer* container =
            _boosterEffectsApplier ? _boosterEffectsApplier->EnemiesContainer() : nullptr;
        Unit* next = owner && container ? ProjectileTargetSelector::GetRandomEnemyInRangeFromPosition(
                                              owner->Faction(), *container, _ricochetSearchTargetRange,
                                              GetTransform().Position(), hit, excluded)
                                        : nullptr;
        if (!next) return false;
        _target = engine::Ref<Unit>(next);
        TurnTowards(*next);
        return true;
    };
    switch (_projectileRicochetType) {
        case ProjectileRicochetType::ReflectAngle:
            reflect();
            return true;
        case ProjectileRicochetType::SelectClosestEnemy:
            // The modes that allow repeats fall back to a reflection and so always bounce; the
            // unique modes return false instead, which lets TryRemove go on to the owner or the
            // pool.
            if (!closest(nullptr)) reflect();
            return true;
        case ProjectileRicochetType::SelectClosestEnemyUnique:
            // Inserted before the search so that the unit just hit is excluded too. The set lasts
            // for the whole shot: after hits on A and B, neither can be chosen again.
            if (hit) _previousHits.insert(hit);
            return closest(&_previousHits);
        case ProjectileRicochetType::SelectRandomEnemy:
            if (!random(nullptr)) reflect();
            return true;
        case ProjectileRicochetType::SelectRandomEnemyUnique:
            if (hit) _previousHits.insert(hit);
            return random(&_previousHits);
    }
    throw engine::ArgumentOutOfRangeException("Unknown ricochet type of " + _weaponCharacteristics->Id());
}

// The first call starts the way back. Later calls, made when a returning projectile reaches
// TryRemove, keep it flying while Distance is not negative; below zero the result is false and the
// pool follows.
bool Projectile::TryReturnToOwner() {
    if (!_returnToOwner) return false;
    if (_checkOnlyDistance) return _movement->Distance >= 0;
    StartReturnToOwner();
    return true;
}

// Piercing on and ricochets off make TryHit report false for units met on the way, so they take
// damage without stopping the return.
void Projectile::StartReturnToOwner() {
    _target = engine::Ref<Unit>();
    _checkOnlyDistance = true;
    _disableRicochet = true;
    _canPierce = true;
    _movement->ReturnToOwner();
}

void Projectile::ReturnToPool() {
    _ricochetedTarget = nullptr;
    _target = engine::Ref<Unit>();
    // Initialize does not set this flag or the next, so the following shot relies on their being
    // cleared here.
    _disableRicochet = false;
    _checkOnlyDistance = false;
    if (_objectPool) {
        _objectPool->Release(this);
    } else {
        GetObject().SetActive(false);
    }
    _initialized = false;
    // Raised last, so listeners already see Initialized() as false.
    OnRemove.Invoke();
}

}  // namespace game
