/*
 * Fires a volley of arcing shells from a detached task, so the caller's own task completes at
 * once. For each shell the data runs from the attack type, which picks a unit, through the target
 * type, which turns it into an impact point, to a launch velocity and a pooled bullet. The
 * volley's base parameters are fixed when it starts, while damage, critical decision and pause are
 * worked out again per shell. Reuse times of targeting points live in the behaviour and so carry
 * over from one volley to the next.
 */
#include "game/Battle/Weapons/BallisticWeaponAttack.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Projectiles/BallisticBullet.h"
#include "game/Battle/Projectiles/ProjectileTargetSelector.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/WeaponSkinData.h"
#include "game/Data/Units/UnitCharacteristics.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/BallisticsUtils.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

BallisticWeaponAttack::BallisticWeaponAttack(UnitParameters& unitParameters,
                                             engine::Transform* grenadeLaunchPoint,
                                             const BallisticWeaponCharacteristic& ch, Unit* ownerUnit,
                                             std::string source, BoosterEffectsApplier* b, bool isMain,
                                             ObjectPool* pool, EquipType weaponSlot)
    : WeaponAttackBehaviour(unitParameters, ownerUnit, std::move(source), ch, isMain, pool, weaponSlot),
      _ch(ch),
      _boosterEffects(b),
      _grenadeLaunchPoint(grenadeLaunchPoint),
      _bullet(ch.bullet) {}

// The cast yields null for a skin of another kind, which is rejected before anything changes. An
// empty bullet name in the skin leaves the current bullet in place, and the new name counts from
// the next shell taken from the pool.
void BallisticWeaponAttack::TryApplySkin(const WeaponSkinData& skin) {
    const auto* ballistic = dynamic_cast<const BallisticWeaponSkinData*>(&skin);
    if (!ballistic)
        throw engine::ArgumentOutOfRangeException("The weapon " + _ch.Id() + " takes only shell skins");
    if (!ballistic->Bullet.empty()) _bullet = ballistic->Bullet;
}

// The task of the volley is detached with Forget, so awaiting this one does not wait for the
// shells; the volley has to watch for its owner's end by itself.
engine::Task<void> BallisticWeaponAttack::Attack(Unit* target) {
    AttackWithoutDelay(target).Forget();
    co_return;
}

bool BallisticWeaponAttack::IsEnemyEliteOrBoss(Unit& unit) {
    const auto* enemy = dynamic_cast<const IEnemy*>(&unit);
    return enemy && (enemy->Tag() == EnemyTag::Boss || enemy->Tag() == EnemyTag::Elite);
}

// Measures the range from the shooter's position, whereas the targeting points and random impact
// points are measured from the launch point. Returns null without an owner, a booster applier or
// an enemies container.
Unit* BallisticWeaponAttack::GetRandomEnemyInRadius() {
    Unit* shooter = Owner();
    EnemiesContainer* container = _boosterEffects ? _boosterEffects->EnemiesContainer() : nullptr;
    if (!shooter || !container) return nullptr;
    const float range = GetParameter(ParamType::AttackDistance);
    const engine::Vector3 position = shooter->GetTransform().Position();
    // When enabled, the chance value and the elite-or-boss test go to the selector together;
    // otherwise the pick gets no filter.
    if (_ch.chanceToSelectOnlyBosses.Enabled()) {
        return ProjectileTargetSelector::GetRandomEnemyInRangeByChance(
            shooter->Faction(), *container, range, position,
            [](Unit& unit) { return IsEnemyEliteOrBoss(unit); }, _ch.chanceToSelectOnlyBosses.Value());
    }
    return ProjectileTargetSelector::GetRandomEnemyInRangeFromPosition(shooter->Faction(), *container, range,
                                                                       position, nullptr, nullptr);
}

Unit* BallisticWeaponAttack::GetTarget(BallisticWeaponAttackType attackType, Unit* target) {
    switch (attackType) {
        case BallisticWeaponAttackType::SingleTarget:
            return target;
        case BallisticWeaponAttackType::RandomTargetsInRadius:
            return GetRandomEnemyInRadius();
    }
    throw engine::ArgumentOutOfRangeException("attackType");
}

// Returns false when there is no point to fire at, and the caller then drops that shell. Only the
// Closest case reads the target, so the other two can fire with a null one.
bool BallisticWeaponAttack::TryGetTargetPoint(Unit* target, engine::Vector3& point,
                                              const BallisticWeaponParameters& wp) {
    switch (_ch.targetType) {
        case BallisticWeaponTarget::TargetingPoint: {
            const auto now = static_cast<float>(engine::Time::TimeSinceStart());
            // The timings list goes in with the current time, so that points whose stored time has
            // not yet come can be passed over.
            TargetingPoint* chosen = TargetingPoint::RandomPointInRadius(
                _grenadeLaunchPoint->Position(), GetParameter(ParamType::AttackDistance), &_targetingTimings,
                now);
            if (!chosen) return false;
            // The scatter value doubles as the point's reuse delay.
            if (wp.InaccuracyModifier > 0) {
                // Keeps one entry per point by renewing an existing one. With now = 20 and a
                // modifier of 3, the point is stored with 23; a modifier of zero or less stores
                // nothing.
                const auto blocked =
                    std::ranges::find(_targetingTimings, chosen, &TargetingPoint::Timings::value_type::first);
                if (blocked != _targetingTimings.end())
                    blocked->second = now + wp.InaccuracyModifier;
                else
                    _targetingTimings.emplace_back(chosen, now + wp.InaccuracyModifier);
            }
            point = chosen->GetTransform().Position();
            return true;
        }
        case BallisticWeaponTarget::Random:
            point = _grenadeLaunchPoint->Position() +
                    engine::Random::InsideUnitSphere() * GetParameter(ParamType::AttackDistance);
            return true;
        case BallisticWeaponTarget::Closest:
            if (!target) return false;
            // Scatter is an offset around the hit point, scaled by the modifier: a value of 2
            // lands the shell at most 2 units away, and 0 hits the point exactly.
            point = ProjectileTargetSelector::HitPointOf(*target).Position() +
                    engine::Random::InsideUnitSphere() * wp.InaccuracyModifier;
            return true;
    }
    throw engine::ArgumentOutOfRangeException("targetType");
}

engine::Task<void> BallisticWeaponAttack::AttackWithoutDelay(Unit* target) {
    Unit* shooter = Owner();
    if (!shooter) co_return;
    const engine::CancellationToken token = shooter->DestroyCancellationToken();
    // Read once, so the shell count, speed, gravity and scatter stay the same for the whole volley
    // even if the unit's parameters change during the pauses.
    const BallisticWeaponParameters wp = _ch.GetBallisticParameters(parameters, WeaponSlot());
    // Held as a reference because the target may be destroyed while the volley waits; it is looked
    // up again for every shell.
    engine::Ref<Unit> first(target);
    for (std::int32_t i = 0; i < wp.ProjectileCount; ++i) {
        // The owner and the pool are checked again on every pass, since either may have gone
        // during the last pause.
        shooter = Owner();
        if (!shooter || !Pool()) co_return;
        Unit* unit = GetTarget(_ch.attackType, first.Get());
        engine::Vector3 point;
        // A shell without an impact point is skipped together with its pause, yet it still uses up
        // one of ProjectileCount.
        if (!TryGetTargetPoint(unit, point, wp)) continue;
        const engine::Vector3 launch = _grenadeLaunchPoint->Position();
        const engine::Vector3 velocity =
            BallisticsUtils::LaunchVelocity(launch, point, wp.Velocity, wp.Gravity);
        float damage = GetParameter(ParamType::AoeDamage);
        const bool critical = CheckCritical(damage);
        BallisticBullet& bullet = Pool()->Get<BallisticBullet>(_bullet);
        bullet.Initialize(wp, launch, damage, _ch, _boosterEffects, point, velocity, shooter,
                          shooter->Parameters(), IsMain(), critical, WeaponSlot(), 0);
        const float delay = GetParameter(ParamType::BallisticPerShootDelay);
        // With a delay of zero or less the loop never suspends here and goes straight on to the
        // next shell. A cancelled wait, caused by the owner's destruction, ends the volley.
        if (delay > 0) {
            const bool waited =
                co_await engine::Delay(delay, engine::DelayType::Scaled, token).SuppressCancellationThrow();
            if (!waited) co_return;
        }
    }
}

}  // namespace game
