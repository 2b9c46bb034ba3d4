/*
 * Turns a damage notice from the owner into area damage around the unit hit. Activate subscribes
 * to the owner's OnDealDamage; a notice goes through DontTriggerExplosion to Explode, whose own
 * GetDamage calls can raise further notices before it returns. That recursion is bounded by
 * g_cascadeDepth, which all instances share, and units are held through engine::Ref because damage
 * can remove them midway.
 */
#include "game/Battle/Boosters/BoosterEffects/ProjectileBoosters/ExplosionOnHitBooster.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/Utils/VectorUtils.h"

namespace game {

namespace {

// Explosions under way on the main thread, nested inside one another's damage notices.
int g_cascadeDepth = 0;

engine::Vector3 HitPointPosition(Unit& unit) {
    engine::Transform* hitPoint = unit.HitPoint();
    return hitPoint ? hitPoint->Position() : unit.Transform().Position();
}

}  // namespace

void ExplosionOnHitBooster::Activate(Unit* unit) {
    // Dropping the old subscription first keeps a reactivation from exploding twice per hit; a
    // null unit just leaves the effect detached.
    _sub.Dispose();
    _owner = engine::Ref<Unit>(unit);
    if (unit)
        _sub = unit->OnDealDamage.Subscribe([this](const DamageParams& damage) { OnDealDamage(damage); });
}

void ExplosionOnHitBooster::OnScopeChanged(Unit* unit, engine::Container& resolver) {
    // Explode does nothing without this container, so it is taken from the new scope before the
    // effect is attached again.
    _enemiesContainer = resolver.TryResolve<EnemiesContainer>();
    Reactivate(unit, true);
    BoosterEffect::OnScopeChanged(unit, resolver);
}

void ExplosionOnHitBooster::OnDealDamage(const DamageParams& damage) {
    Unit* owner = _owner.Get();
    Unit* target = damage.TargetUnit.Get();
    if (!owner || !target) return;
    if (g_cascadeDepth > 0 && damage.UnclampedDamage == 0) return;
    if (DontTriggerExplosion(damage.Weapon, damage.WeaponSlot, *target)) return;
    Explode(*owner, damage.Weapon, damage.WeaponSlot, *target, damage.UnclampedDamage, damage.IsCritical);
}

bool ExplosionOnHitBooster::DontTriggerExplosion(const BaseWeaponCharacteristics* weapon, EquipType slot,
                                                 const Unit& target) const {
    const ExplosionOnHitBoosterData& data = EffectData();
    // Explode hands on a null weapon unless WeaponUsageCascade is set, and a notice without a
    // weapon stops here.
    if (!CanApply() || !weapon) return true;
    if (data.UseFixedWeapons()) {
        const auto& fixed = data.FixedWeapons.Value();
        const bool listed = std::any_of(fixed.begin(), fixed.end(),
                                        [weapon](const auto& entry) { return entry.Get() == weapon; });
        if (!listed) return true;
    }
    if (!data.ShouldApplyTo(weapon->_weaponType)) return true;
    if (data.OnlyApplyToSource() && slot != SourceSlot()) return true;
    return data.TargetMustBeDead && target.IsAlive();
}

void ExplosionOnHitBooster::Explode(Unit& owner, const BaseWeaponCharacteristics* weapon, EquipType slot,
                                    Unit& target, float damage, bool isCritical) {
    (void)slot;
    // Depths 0 to 3 may explode, which also keeps the index into _candidates in range. With a
    // DamageModifier of 0.5 and no other change to the damage, a hit of 40 gives explosions of 20,
    // 10, 5 and 2.5, and a fifth is refused.
    if (!_enemiesContainer || g_cascadeDepth >= MaxCascadeDepth) return;
    const ExplosionOnHitBoosterData& data = EffectData();
    const engine::Vector3 centre = HitPointPosition(target);
    const float radius = data.FixedAoeRadius;
    const WeaponBallisticImpulseSettings* impulse = data.ImpulseSettings.Get();
    const bool withImpulse = impulse && impulse->MakeImpulseOnHit();

    // The candidates are taken before any damage: the damage may file or remove units.
    std::vector<engine::Ref<Unit>>& candidates = _candidates[static_cast<std::size_t>(g_cascadeDepth)];
    candidates.clear();
    for (Unit* unit : _enemiesContainer->EnumerateTargetsByOwnerFaction(owner.Faction()))
        candidates.emplace_back(unit);
    if (withImpulse) {
        // Farthest first, so units near the centre are hit and pushed last. The refs are
        // dereferenced unchecked, so this has to stay ahead of the damage.
        std::stable_sort(candidates.begin(), candidates.end(), [&centre](const auto& a, const auto& b) {
            const engine::Vector3 da = a->Transform().Position() - centre;
            const engine::Vector3 db = b->Transform().Position() - centre;
            return glm::dot(da, da) > glm::dot(db, db);
        });
    }
    const engine::Ref<Unit> ownerRef(&owner);
    const engine::Ref<Unit> targetRef(&target);
    ++g_cascadeDepth;
    try {
        for (engine::Ref<Unit>& candidate : candidates) {
            Unit* unit = candidate.Get();
            if (!unit) continue;
            if (unit == targetRef.Get() && !data.DagameTrueTarget) continue;
            const engine::Vector3 position = unit->Transform().Position();
            // Height is ignored and the rim counts as inside: with a radius of 3, an offset of 2
            // in x and 2 in z gives 8 against 9 and is hit.
            if (VectorUtils::FastXZSqrDist(position, centre) > radius * radius) continue;
            // An earlier hit may have destroyed the owner, and the call below still reads it.
            if (!ownerRef) break;
            unit->GetDamage(data.DamageModifier * damage, 0, isCritical, DamageType::Weapon, data.Id(),
                            owner.UnitDamageTag(), data.WeaponUsageCascade ? weapon : nullptr, ownerRef,
                            SourceSlot());
            // Checked again because the damage just dealt may have removed this unit.
            if (withImpulse && candidate) unit->HandleImpulse(centre, radius, impulse);
        }
    } catch (...) {
        // Without this an exception would leave the shared depth raised, and enough of them would
        // block further explosions.
        --g_cascadeDepth;
        throw;
    }
    --g_cascadeDepth;
    if (ownerRef) SpawnVFX(owner, centre, radius);
}

void ExplosionOnHitBooster::SpawnVFX(Unit& owner, const engine::Vector3& centre, float radius) {
    const ExplosionOnHitBoosterData& data = EffectData();
    ObjectPool* pool = owner.Pool();
    if (data.VFX.empty() || !pool) return;
    engine::Transform& effect = pool->Get<engine::Transform>(data.VFX);
    if (data.ScaleVFXToAoeRadius) effect.SetLocalScale(engine::Vector3(1, 1, 1) * radius);
    effect.SetPositionAndRotation(centre, engine::Quaternion(1, 0, 0, 0));
}

}  // namespace game
