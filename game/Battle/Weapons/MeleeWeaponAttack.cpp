/*
 * Carries out a melee swing against one unit or an area. Attack runs its checks, takes an effect
 * from the pool, settles damage and critical once, then sends either its target or the units found
 * by the overlap scan through AttackSingleTarget, where the damage lands and boosters follow. The
 * scan writes into a collider cache held by the object and filters by a mask that OnSceneSet has
 * to fill beforehand. StopAttack ends the effect and returns it to the pool.
 */
#include "game/Battle/Weapons/MeleeWeaponAttack.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Exceptions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Battle/Units/AttackLayers.h"
#include "game/Battle/Units/HitCollider.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/WeaponSkinData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

MeleeWeaponAttack::MeleeWeaponAttack(UnitParameters& unitParameters, Unit* ownerUnit,
                                     const MeleeWeaponCharacteristic& m, std::string source,
                                     BoosterEffectsApplier* b, bool isMain, ObjectPool* pool,
                                     EquipType weaponSlot, engine::Transform* attackPoint)
    : WeaponAttackBehaviour(unitParameters, ownerUnit, std::move(source), m, isMain, pool, weaponSlot),
      _b(b),
      _m(m),
      _attackPoint(attackPoint),
      _attackVfx(m._effect) {}

// A skin of another kind throws before anything changes; an empty effect name in a melee skin
// keeps the current effect.
void MeleeWeaponAttack::TryApplySkin(const WeaponSkinData& skin) {
    const auto* melee = dynamic_cast<const MeleeWeaponSkinData*>(&skin);
    if (!melee)
        throw engine::ArgumentOutOfRangeException("The weapon " + _m.Id() + " takes only melee skins");
    if (!melee->VFXOnAttack.empty()) _attackVfx = melee->VFXOnAttack;
}

void MeleeWeaponAttack::SpawnEffect() {
    if (_attackVfx.empty() || !Pool()) return;
    engine::SceneObject& effect = Pool()->Get<engine::Transform>(_attackVfx, _attackPoint).GetObject();
    _effect = engine::Ref<engine::SceneObject>(&effect);
    _particleSystem = engine::Ref<engine::ParticleSystem>(effect.GetComponent<engine::ParticleSystem>());
    _audioSource = engine::Ref<engine::AudioSource>(effect.GetComponent<engine::AudioSource>());
}

void MeleeWeaponAttack::AttackSingleTarget(Unit* target, float damage, bool crit) {
    Unit* u = nullptr;
    // Boosters run only after damage that was accepted and that reported the struck unit in u; a
    // null _b turns them off.
    if (!TryTakeDamage(target, damage, parameters.GetKnockBackForce(&_m), crit, &_m, u) || !u || !_b) return;
    const Unit* self = Owner();
    const engine::Vector3 at = self ? self->GetTransform().Position() : u->GetTransform().Position();
    parameters.ProcessWeaponBoosters(&_m, *_b, at, u, IsMain(), crit);
}

engine::Task<void> MeleeWeaponAttack::Attack(Unit* target) {
    if (!CheckCanAttackConditions(target)) co_return;
    SpawnEffect();
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
    if (engine::AudioSource* audio = _audioSource.Get()) audio->Play();
    if (!_m.aoe) {
        float damage = GetParameter(ParamType::Damage);
        const bool crit = CheckCritical(damage);
        AttackSingleTarget(target, damage, crit);
        co_return;
    }
    float damage = GetParameter(ParamType::AoeDamage);
    const bool crit = CheckCritical(damage);
    const float radius = GetParameter(ParamType::AoeRadius);
    // The scan reads the same parameter, so with a radius of 2.5 the effect gets a local scale of
    // 2.5 on each axis.
    if (engine::SceneObject* effect = _effect.Get())
        effect->GetTransform().SetLocalScale(engine::Vector3(1.0f) * radius);
    // The target gets no special treatment here: it is hurt only if the scan finds one of its
    // colliders.
    GetPossibleTargets(nullptr,
                       [this, damage, crit](Unit& unit) { AttackSingleTarget(&unit, damage, crit); });
}

// The mask is worked out here and not per swing, so a later change of faction counts only after
// the next call.
void MeleeWeaponAttack::OnSceneSet() {
    const Unit* shooter = Owner();
    _layerMask = _layers && shooter ? _layers->GetMaskForFaction(shooter->Faction()) : engine::LayerMask();
}

// Entries past the returned count may be left over from an earlier scan. A callback given to
// GetPossibleTargets must not start another scan, as that would overwrite the cache while the loop
// reads it.
int MeleeWeaponAttack::FindCollidersInArea() {
    if (!_physics || !_attackPoint) return 0;
    return _physics->OverlapSphereNonAlloc(_attackPoint->Position(), GetParameter(ParamType::AoeRadius),
                                           _collidersCache, _layerMask, engine::TriggerQuery::Collide);
}

Unit* MeleeWeaponAttack::PossibleTargetAt(int index,
                                          const std::vector<const engine::Transform*>* excluded) const {
    engine::SceneObject& object = _collidersCache[static_cast<std::size_t>(index)]->GetObject();
    // Exclusion compares the collider's own transform, so listing a unit's root does not skip
    // colliders on its children.
    if (excluded && std::find(excluded->begin(), excluded->end(), &object.GetTransform()) != excluded->end())
        return nullptr;
    // The unit linked by a HitCollider wins; the parents are searched only when there is no such
    // link.
    if (auto* hitCollider = object.GetComponent<HitCollider>(); hitCollider && hitCollider->Unit())
        return hitCollider->Unit();
    return object.GetComponentInParent<Unit>();
}

void MeleeWeaponAttack::StopAttack(bool force) {
    (void)force;
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Stop();
    if (engine::AudioSource* audio = _audioSource.Get()) audio->Stop();
    if (engine::SceneObject* effect = _effect.Get(); effect && Pool()) Pool()->Release(effect);
    // Clearing the reference keeps a second call from releasing the same effect twice.
    _effect = engine::Ref<engine::SceneObject>();
}

}  // namespace game
