/*
 * Flies a bullet along a parabola and deals area damage where it stops. Inject supplies the
 * services; Initialize stores one shot and raises _initialized, without which Update does nothing.
 * Update advances _age, turns the bullet and casts a ray over the step; a hit, or an age past
 * maxLifeTime, leads to Explode. Explode damages the units around the point, runs the booster
 * processing, returns the marker and the bullet to the pool, or deactivates the bullet when there
 * is none, and lowers _initialized until the next shot.
 */
#include "game/Battle/Projectiles/BallisticBullet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {
namespace {

engine::Vector3 BallisticHitNormal(const engine::Vector3& normal) {
    // A normal of (0, 2, 0) becomes (0, 1, 0); one too short to divide by becomes the zero vector.
    const float length = glm::length(normal);
    return length > 0.00001f ? normal / length : engine::Vector3(0.0f);
}

}  // namespace

void BallisticBullet::Inject(ObjectPool* objectPool, BoosterEffectsApplier* boosterEffectsApplier,
                             engine::PhysicsWorld* physics, AttackLayers* attackLayers) {
    _objectPool = objectPool;
    _injectedApplier = boosterEffectsApplier;
    _physics = physics;
    _attackLayers = attackLayers;
}

void BallisticBullet::Initialize(const BallisticWeaponParameters& weaponParameters,
                                 const engine::Vector3& launchPoint, float damage,
                                 const BallisticWeaponCharacteristic& ch, BoosterEffectsApplier* b,
                                 const engine::Vector3& targetPoint, const engine::Vector3& launchVelocity,
                                 Unit* owner, UnitParameters& unitParameters, bool isMain, bool isCritical,
                                 EquipType sourceSlot, std::uint32_t generation) {
    _weaponParameters = weaponParameters;
    _launchPoint = launchPoint;
    _damage = damage;
    // Only the address is kept, as with unitParameters below, so both objects must outlive the
    // flight. The weapon parameters are copied.
    _ch = &ch;
    _boosterEffectsApplier = b ? b : _injectedApplier;
    _targetPoint = targetPoint;
    _launchVelocity = launchVelocity;
    _owner = engine::Ref<Unit>(owner);
    _unitParameters = &unitParameters;
    _isMain = isMain;
    _isCritical = isCritical;
    _sourceEquipSlot = sourceSlot;
    _knockBackForce = weaponParameters.KnockBackForce;
    _initialized = true;
    _age = 0;
    // Without an owner or layers the mask is empty: the ray meets nothing and the flight ends by
    // age alone.
    _usedLayerMask = owner && _attackLayers ? _attackLayers->GetMaskForFaction(owner->Faction())
                                            : engine::LayerMask::Nothing();
    // A velocity of almost zero has no direction to look along, so the bullet then starts
    // unrotated.
    const engine::Quaternion facing = glm::dot(launchVelocity, launchVelocity) > 1e-12f
                                          ? engine::LookRotation(launchVelocity)
                                          : engine::Quaternion(1, 0, 0, 0);
    GetTransform().SetPositionAndRotation(launchPoint, facing);
    _generation = generation;
}

void BallisticBullet::Update() {
    if (!_initialized) return;
    // The marker is taken on the first update of a shot and stands at the aimed point; while its
    // reference is alive no second one is taken.
    if (landVfx.Get() && !_spawnedLandVFX.Get() && _objectPool) {
        engine::SceneObject& marker = _objectPool->Get(landVfx.Get());
        marker.GetTransform().SetPositionAndRotation(_targetPoint, engine::Quaternion(1, 0, 0, 0));
        _spawnedLandVFX = engine::Ref<engine::SceneObject>(&marker);
    }
    // Age is time scaled by the weapon's speed: at speed 2, half a second of play adds 1. The path
    // keeps its shape and is run through faster, and maxLifeTime is measured in the same scaled
    // units.
    _age += static_cast<float>(engine::Time::DeltaTime()) * _ch->speed;
    // Computed from the launch point each time, so frame-sized errors do not add up. With velocity
    // (3, 10, 0), gravity 10 and age 1 the offset is (3, 5, 0).
    const engine::Vector3 next = _launchPoint + _launchVelocity * _age +
                                 engine::Vector3(0, -0.5f * _weaponParameters.Gravity * _age * _age, 0);
    const engine::Vector3 move = next - GetTransform().Position();
    // The facing always bends by the usual gravity.
    const engine::Vector3 heading(_launchVelocity.x, _launchVelocity.y - 9.81f * _age, _launchVelocity.z);
    if (glm::dot(heading, heading) > 1e-12f) GetTransform().SetRotation(engine::LookRotation(heading));
    if (_age > maxLifeTime) {
        Explode(std::nullopt);
        return;
    }
    engine::RaycastHit hit;
    const float length = glm::length(move);
    // The ray runs along Forward, so the rotation above has to be set first. A step of zero length
    // is not cast.
    if (_physics && length > 0 &&
        _physics->Raycast(GetTransform().Position(), GetTransform().Forward(), hit, length, _usedLayerMask,
                          engine::TriggerQuery::Collide)) {
        Explode(hit);
        return;
    }
    // The move comes after the cast, so a bullet that explodes is still at the start of its step;
    // an explosion by age takes that position as its centre.
    GetTransform().SetPosition(next);
}

void BallisticBullet::TryGetDamage(Unit& e, const engine::Vector3& pos, float damage) {
    Unit* owner = _owner.Get();
    const bool ok = e.GetDamage(damage, _knockBackForce, _isCritical, DamageType::Weapon, _ch->Id(),
                                owner ? owner->UnitDamageTag() : std::string_view(), _ch,
                                engine::Ref<Unit>(owner), _sourceEquipSlot);
    // Boosters run for a unit only when it accepted the damage.
    if (ok && _unitParameters && _boosterEffectsApplier)
        _unitParameters->ProcessWeaponBoosters(_ch, *_boosterEffectsApplier, pos, &e, _isMain, _isCritical);
}

void BallisticBullet::Explode(const std::optional<engine::RaycastHit>& hit) {
    // A struck collider gives the contact point as the centre; otherwise it is the bullet's own
    // position.
    const engine::Vector3 pos = hit && hit->collider ? hit->point : GetTransform().Position();
    const float r = _weaponParameters.AoeRadius;
    if (impactVfx.Get() && _objectPool) {
        engine::SceneObject& effect = _objectPool->Get(impactVfx.Get());
        effect.GetTransform().SetPositionAndRotation(pos, engine::Quaternion(1, 0, 0, 0));
        if (_scaleImpactVFXBasedOnRange) effect.GetTransform().SetLocalScale(engine::Vector3(r));
    }
    Unit* owner = _owner.Get();
    EnemiesContainer* container =
        _boosterEffectsApplier ? _boosterEffectsApplier->EnemiesContainer() : nullptr;
    // The targets are copied out of the container so they can be sorted, and so that the damage
    // loop does not walk the container itself. With the owner gone the list stays empty and no
    // unit is hurt.
    _units.clear();
    if (owner && container) {
        for (Unit* unit : container->EnumerateTargetsByOwnerFaction(owner->Faction())) _units.push_back(unit);
    }
    const WeaponBallisticImpulseSettings* impulse = _ch->ballisticImpulseSettings.Get();
    const bool push = impulse && impulse->MakeImpulseOnHit();
    if (push) {
        // Farthest first, so that the nearer units are pushed last.
        std::stable_sort(_units.begin(), _units.end(), [&pos](Unit* a, Unit* b) {
            // Squared distances give the same order without a root: units 3 and 1 away compare as
            // 9 and 1, so the one at 3 goes first.
            return glm::dot(a->GetTransform().Position() - pos, a->GetTransform().Position() - pos) >
                   glm::dot(b->GetTransform().Position() - pos, b->GetTransform().Position() - pos);
        });
    }
    for (Unit* unit : _units) {
        if (!unit) continue;
        const engine::Vector3 at = unit->GetTransform().Position();
        // Height is ignored and the edge counts as inside: offsets of 3 and 4 on x and z make 5,
        // which a radius of 5 still hits.
        if (std::hypot(at.x - pos.x, at.z - pos.z) > r) continue;
        // Each unit starts from the shot's own damage, so an adjustment made for one unit's tag
        // does not carry over to the next.
        float damage = _damage;
        _unitParameters->ProcessDamageByTag(unit->UnitDamageTag(), damage, _sourceEquipSlot);
        TryGetDamage(*unit, pos, damage);
        if (push) unit->HandleImpulse(pos, r, impulse);
    }
    // Runs once per explosion, even when no unit was in range, and with the unadjusted damage.
    if (owner && _unitParameters) {
        const float critMulti =
            _isCritical ? _unitParameters->GetCriticalHitMultiplier(_ch, _sourceEquipSlot) : 1.0f;
        // Stays empty when the bullet ran out of age, since there is then no surface to give a
        // point and normal.
        std::optional<engine::Ray> ray;
        if (hit && hit->collider) ray = engine::Ray(hit->point, BallisticHitNormal(hit->normal));
        _unitParameters->ProcessBoosterTriggeredOnBulletHit(*owner, _ch, _sourceEquipSlot, *this, pos,
                                                            _damage, _isCritical, _isMain, nullptr, ray,
                                                            nullptr, WeaponParameters(), critMulti);
    }
    if (_objectPool) {
        _objectPool->Release(_spawnedLandVFX.Get());
        // The reference must be emptied, or a reused bullet would take the released marker for its
        // own and not fetch a new one.
        _spawnedLandVFX = engine::Ref<engine::SceneObject>();
        _objectPool->Release(this);
    } else {
        GetObject().SetActive(false);
    }
    _initialized = false;
}

}  // namespace game
