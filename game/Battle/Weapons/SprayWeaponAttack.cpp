/*
 * Runs a spray as a coroutine that repeats a damage pass and a wait until it is stopped, its time
 * runs out or its owner dies. Stopping only clears a flag that the loop reads before its next
 * pass, and starts a second, detached coroutine that fades the effect out. A cancellation source
 * links the two: a new attack, another stop or destruction cancels the pending fade. The effect
 * object is taken on the first attack that can get one and reused until it goes back to the pool.
 */
#include "game/Battle/Weapons/SprayWeaponAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Delay.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"
#include "game/Battle/Projectiles/ProjectileTargetSelector.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Weapons/WeaponSkinData.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/InFOV.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

SprayWeaponAttack::SprayWeaponAttack(UnitParameters& unitParameters, engine::Transform* attackPoint,
                                     const SprayWeaponCharacteristic& s, Unit* ownerUnit, std::string source,
                                     BoosterEffectsApplier* b, bool isMain, ObjectPool* pool,
                                     EquipType weaponSlot)
    : WeaponAttackBehaviour(unitParameters, ownerUnit, std::move(source), s, isMain, pool, weaponSlot),
      _sprayWeaponCharacteristic(s),
      _boosterEffects(b),
      _attackPoint(attackPoint),
      _attackVfx(s.effect) {}

SprayWeaponAttack::~SprayWeaponAttack() {
    // The pending fade runs detached and uses this object's members, so it must be cancelled
    // before they go.
    if (_effectCts) _effectCts->Cancel();
}

void SprayWeaponAttack::TryApplySkin(const WeaponSkinData& skin) {
    const auto* spray = dynamic_cast<const SprayWeaponSkinData*>(&skin);
    if (!spray) {
        throw engine::ArgumentOutOfRangeException("The weapon " + _sprayWeaponCharacteristic.Id() +
                                                  " takes only spray skins");
    }
    // A skin without an effect name keeps the definition's effect. The name is read only when an
    // effect is taken from the pool, so one already held stays as it is.
    if (!spray->VFXOnAttack.empty()) _attackVfx = spray->VFXOnAttack;
}

void SprayWeaponAttack::TryGetDamage(const engine::Vector3& pos, const engine::Vector3& forward, Unit& e,
                                     float damage, float distance) {
    const engine::Vector3 at = ProjectileTargetSelector::HitPointOf(e).Position();
    const engine::Vector2 direction(forward.x, forward.z);
    const float length = glm::length(direction);
    // The cone is tested on the ground plane. A forward pointing almost straight up or down has no
    // usable ground direction, and the zero vector avoids dividing by a length near zero.
    const engine::Vector2 unit = length > 1e-5f ? direction / length : engine::Vector2(0.0f);
    if (!InFOV::IsInFOV({pos.x, pos.z}, unit, {at.x, at.z}, _sprayWeaponCharacteristic.sprayAngle, distance))
        return;
    // The damage is this call's own copy, so nothing done to it for one unit carries over to the
    // next unit of the tick.
    const bool critical = CheckCritical(damage);
    Unit* shooter = Owner();
    const bool ok = e.GetDamage(damage, _sprayWeaponCharacteristic.knockBackForce, critical,
                                DamageType::Weapon, _sprayWeaponCharacteristic.AssetName(),
                                shooter ? shooter->UnitDamageTag() : std::string_view(),
                                &_sprayWeaponCharacteristic, engine::Ref<Unit>(shooter), WeaponSlot());
    // Boosters run only for a hit that the unit accepted; the impulse further down does not depend
    // on that result.
    if (ok && _boosterEffects)
        parameters.ProcessWeaponBoosters(&_sprayWeaponCharacteristic, *_boosterEffects,
                                         e.GetTransform().Position(), &e, IsMain(), critical);
    const WeaponBallisticImpulseSettings* impulse = _sprayWeaponCharacteristic.ballisticImpulseSettings.Get();
    if (impulse && impulse->MakeImpulseOnHit()) e.HandleImpulse(pos, distance, impulse);
}

engine::Task<void> SprayWeaponAttack::Attack(Unit* target) {
    (void)target;
    _sprayTime = 0;
    _isAttack = true;
    // A pending stop of the previous spray is abandoned: the effect keeps playing.
    if (_effectCts) _effectCts->Cancel();
    Unit* shooter = Owner();
    if (!shooter) co_return;
    // An effect still held from an earlier spray is reused. With no effect name or no pool the
    // spray still deals damage, just without visuals or sound.
    if (!_effect.Get() && !_attackVfx.empty() && Pool()) {
        engine::SceneObject& effect = Pool()->Get<engine::Transform>(_attackVfx, _attackPoint).GetObject();
        _effect = engine::Ref<engine::SceneObject>(&effect);
        _particleSystem = engine::Ref<engine::ParticleSystem>(effect.GetComponent<engine::ParticleSystem>());
        _audioSource = engine::Ref<engine::AudioSource>(effect.GetComponent<engine::AudioSource>());
    }
    const engine::CancellationToken token = shooter->DestroyCancellationToken();
    const float length = GetParameter(ParamType::SprayLength);
    if (engine::SceneObject* effect = _effect.Get()) {
        effect->SetActive(true);
        const float baseLength = _sprayWeaponCharacteristic.sprayLength;
        // The effect grows with the modified length on all three axes: a base of 4 and a modified
        // length of 6 give a scale of 1.5. A base of 0 leaves the scale alone, as there is nothing
        // to divide by.
        if (baseLength != 0)
            effect->GetTransform().SetLocalScale(engine::Vector3(1.0f) * (length / baseLength));
        if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
        if (engine::AudioSource* audio = _audioSource.Get()) audio->Play();
    }
    // The targets come through the booster applier, so without one the loop still ticks but finds
    // nobody to hit.
    EnemiesContainer* container = _boosterEffects ? _boosterEffects->EnemiesContainer() : nullptr;
    const WeaponBallisticImpulseSettings* impulse = _sprayWeaponCharacteristic.ballisticImpulseSettings.Get();
    for (;;) {
        // The owner is looked up again on each pass because it may have died or gone during the
        // wait.
        shooter = Owner();
        if (!_isAttack || token.IsCancellationRequested() || !shooter || !shooter->Health() ||
            shooter->Health()->Value() <= 0)
            break;
        // A negative spray time means no limit. With a limit of 1 s and 4 ticks per second, passes
        // run at 0, 0.25, 0.5 and 0.75 s, and the loop ends when the sum reaches 1.
        if (!(_sprayWeaponCharacteristic.sprayTime < 0 || _sprayWeaponCharacteristic.sprayTime > _sprayTime))
            break;
        const float damage = GetParameter(ParamType::Damage);
        const engine::Vector3 f = _attackPoint->Forward();
        const engine::Vector3 pos =
            _attackPoint->Position() + f * _sprayWeaponCharacteristic.sprayCalculationPositionOffSet;
        _targets.clear();
        if (container) {
            // Hits are dealt from a copy, which can be sorted and stays valid should a hit change
            // the container.
            for (Unit* unit : container->EnumerateTargetsByOwnerFaction(shooter->Faction()))
                _targets.push_back(unit);
        }
        if (impulse && impulse->MakeImpulseOnHit()) {
            // Farthest first, so that a push does not move a nearer unit into the way of the next.
            std::stable_sort(_targets.begin(), _targets.end(), [&pos](Unit* a, Unit* b) {
                // Squared ground distances give the same order as real ones and need no square
                // root.
                const engine::Vector3 pa = a->GetTransform().Position() - pos;
                const engine::Vector3 pb = b->GetTransform().Position() - pos;
                return pa.x * pa.x + pa.z * pa.z > pb.x * pb.x + pb.z * pb.z;
            });
        }
        for (Unit* unit : _targets) {
            if (unit) TryGetDamage(pos, f, *unit, damage, length);
        }
        // The rate is read on every pass, so a modifier gained in mid-spray changes the next wait.
        // A rate of 0 falls back to the definition's ticks, then to 1, which keeps the division
        // below valid; a rate of 5 waits 0.2 s.
        float rate = parameters.GetSprayAps(&_sprayWeaponCharacteristic, WeaponSlot());
        if (rate == 0)
            rate = _sprayWeaponCharacteristic.ticksPerSecond != 0 ? _sprayWeaponCharacteristic.ticksPerSecond
                                                                  : 1;
        const float tick = 1.0f / rate;
        const bool ticked =
            co_await engine::Delay(tick, engine::DelayType::Scaled, token).SuppressCancellationThrow();
        // The token is the owner's destruction token, so a cancelled wait leaves at once without
        // touching any member.
        if (!ticked) co_return;
        _sprayTime += tick;
    }
    _isAttack = false;
}

void SprayWeaponAttack::StopAttack(bool force) {
    (void)force;
    _isAttack = false;
    if (_effectCts) _effectCts->Cancel();
    // A cancelled source cannot be used again, so each stop gets its own.
    _effectCts = std::make_unique<engine::CancellationTokenSource>();
    StopEffect(_effectCts->Token()).Forget();
}

// Fades the effect in two steps, the second counted from the first: delays of 0.2 and 1 s stop
// particles and sound at 0.2 s and remove the object at 1.2 s. A cancel during either wait skips
// the rest.
engine::Task<void> SprayWeaponAttack::StopEffect(engine::CancellationToken token) {
    const bool stopDelayRan =
        co_await engine::Delay(_sprayWeaponCharacteristic.effectStopDelay, engine::DelayType::Scaled, token)
            .SuppressCancellationThrow();
    if (!stopDelayRan) co_return;
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Stop();
    if (engine::AudioSource* audio = _audioSource.Get()) audio->Stop();
    const bool disableDelayRan = co_await engine::Delay(_sprayWeaponCharacteristic.effectDisableDelay,
                                                        engine::DelayType::Scaled, token)
                                     .SuppressCancellationThrow();
    if (!disableDelayRan) co_return;
    DisableEffect();
}

void SprayWeaponAttack::DisableEffect() {
    engine::SceneObject* effect = _effect.Get();
    if (!effect) return;
    if (_sprayWeaponCharacteristic.returnEffectToPoolAfterUse && Pool()) {
        Pool()->Release(effect);
        // The released object may be handed to another user, so the references are dropped and the
        // next attack takes an effect afresh.
        _effect = engine::Ref<engine::SceneObject>();
        _particleSystem = engine::Ref<engine::ParticleSystem>();
        _audioSource = engine::Ref<engine::AudioSource>();
    } else {
        effect->SetActive(false);
    }
}

}  // namespace game
