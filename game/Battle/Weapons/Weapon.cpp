/*
 * Sets a weapon up with the attack behaviour that fits its definition and runs the attack cycle as
 * a coroutine. The frame update starts a cycle when the weapon is enabled, idle and has a living
 * owner and target. The cycle waits for the animation, checks the conditions again, lets the
 * behaviour attack and then counts down the reload. The attacking and reloading flags keep a new
 * cycle from starting by itself meanwhile, and a cancellation source made at setup ends the cycle
 * on disposal or destruction.
 */
#include "game/Battle/Weapons/Weapon.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Units/UnitAnimationInterfaces.h"
#include "game/Battle/Weapons/BallisticWeaponAttack.h"
#include "game/Battle/Weapons/BurstRangeWeaponAttack.h"
#include "game/Battle/Weapons/KamikazeWeaponAttack.h"
#include "game/Battle/Weapons/LaserWeaponAttack.h"
#include "game/Battle/Weapons/MeleeWeaponAttack.h"
#include "game/Battle/Weapons/RangeWeaponAttack.h"
#include "game/Battle/Weapons/RangeWeaponAttackWithOverrideParams.h"
#include "game/Battle/Weapons/SprayWeaponAttack.h"
#include "game/Battle/Weapons/WeaponAnimator.h"
#include "game/Battle/Weapons/WeaponAttackBehaviour.h"
#include "game/Battle/Weapons/WeaponVisualOverride.h"
#include "game/Data/Weapons/BaseWeaponCharacteristics.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

// Measures on the ground plane, so height does not matter, and a distance equal to the attack
// distance is in range. No target counts as in range.
bool IWeapon::IsTargetInRange(const Unit* target, const engine::Vector3& fromPosition) {
    if (!target) return true;
    const engine::Vector3 to = const_cast<Unit*>(target)->Transform().Position();
    const float dx = to.x - fromPosition.x;
    const float dz = to.z - fromPosition.z;
    return std::sqrt(dx * dx + dz * dz) <= AttackDistance();
}

namespace {

// The definition's class name, as the error about an unknown kind names it.
std::string KindName(const BaseWeaponCharacteristics& w) {
    const char* mangled = typeid(w).name();
    int status = 0;
    // The demangler returns memory from malloc, hence the deleter. If it fails, the raw type name
    // is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps only what follows the last scope mark, so "game::SprayWeaponCharacteristic" becomes
    // "SprayWeaponCharacteristic".
    if (const std::size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace

Weapon::Weapon() = default;
// Defined here, where the behaviour's type is complete, because the owning pointer needs that to
// delete it.
Weapon::~Weapon() = default;

void Weapon::Initialize(UnitParameters& parameters, const BaseWeaponCharacteristics* w, Unit* owner,
                        IAnimatorForAttack* animator, ISoundPlayerForAttack* soundPlayer, std::string source,
                        BoosterEffectsApplier* boosterEffectsApplier, ObjectPool* pool,
                        EquipType weaponSlot) {
    if (!w) throw engine::ArgumentNullException("The weapon " + Name() + " has no weapon definition");
    _boosterEffectsApplier = boosterEffectsApplier;
    _w = w;
    _objectPool = pool;
    _owner = engine::Ref<Unit>(owner);
    engine::Transform* ownerTransform = owner ? &owner->Transform() : nullptr;
    engine::Transform* projectileStartTr = projectileStart.Get() ? projectileStart.Get() : ownerTransform;
    // A ballistic weapon launches from its own muzzle when it has one. In other cases the owner's
    // launch point is passed, or null without an owner.
    engine::Transform* grenadeStartTr =
        dynamic_cast<const BallisticWeaponCharacteristic*>(w) && projectileStart.Get()
            ? projectileStart.Get()
            : (owner ? &owner->BallisticBulletsLaunchPoint() : nullptr);
    _attackBehaviour =
        CreateWeaponAttackBehaviour(parameters, *w, projectileStartTr, grenadeStartTr, owner,
                                    std::move(source), boosterEffectsApplier, true, pool, weaponSlot, false);
    // The behaviour gets its physics and layers here, so these must have been injected before
    // setup.
    if (_attackBehaviour) _attackBehaviour->SetScene(_physics, _attackLayers);
    if (WeaponVisualOverride* visualOverride = _fixedVisualOverride.Get()) {
        if (const WeaponSkinData* skin = nullptr; visualOverride->TryGetOverrideVisualData(w, skin) && skin)
            if (_attackBehaviour) _attackBehaviour->TryApplySkin(*skin);
    }
    // An animator on the weapon's own object takes precedence over the one passed in.
    if (auto* own = GetComponent<WeaponAnimator>()) {
        _animator = own;
    } else {
        _animator = animator;
    }
    _soundPlayer = soundPlayer;
    _weaponSlot = weaponSlot;
    // Linked to the component's destruction, so the cycle's token fires on disposal as well as on
    // destruction.
    _ctx = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()}));
}

float Weapon::AttackDistance() {
    return _attackBehaviour ? _attackBehaviour->GetParameter(ParamType::AttackDistance) : 0.0f;
}

float Weapon::AttackSpeed() {
    return _attackBehaviour ? _attackBehaviour->GetParameter(ParamType::AttackSpeed) : 0.0f;
}

std::uint32_t Weapon::TotalHitCount() const {
    return _attackBehaviour ? _attackBehaviour->GetTotalHitCount() : 0;
}

// A weapon starts disabled, so it does not attack by itself until it is switched on. The attacking
// and reloading flags make this false for the length of a cycle.
bool Weapon::CanAttack() const {
    const Unit* target = _target.Get();
    const Unit* owner = _owner.Get();
    return _isEnable && target && target->IsAlive() && !_isAttacking && !_isReloading && owner &&
           owner->IsAlive();
}

bool Weapon::CanBeGrouped() const {
    return !dynamic_cast<const SprayWeaponCharacteristic*>(_w);
}

void Weapon::SetTarget(Unit* target) {
    if (_target.Get() == target) return;
    _target = engine::Ref<Unit>(target);
    // Only losing the target stops the behaviour; a change from one unit to another lets a running
    // attack go on.
    if (!target && _attackBehaviour) _attackBehaviour->StopAttack(false);
}

void Weapon::SetIsEnable(bool enable) {
    // The forced stop happens only on the change from on to off, so switching off twice stops
    // once.
    if (!enable && _isEnable && _attackBehaviour) _attackBehaviour->StopAttack(true);
    _isEnable = enable;
}

// A running reload is not touched, so the weapon still waits for its end before it attacks by
// itself.
void Weapon::DisableAttacking() {
    _isAttacking = false;
    _awaiting = false;
}

void Weapon::Dispose() {
    if (_attackBehaviour) _attackBehaviour->StopAttack(true);
    if (_ctx) {
        // Cancelling comes before the reset, so a cycle that already holds a token sees the
        // cancellation after the source is gone.
        _ctx->Cancel();
        _ctx.reset();
    }
    _isReloading = false;
    delayTime = 0;
    _attackCount = 0;
}

void Weapon::SetDefaultPosRot() {
    if (engine::Transform* body = _body.Get()) {
        body->SetLocalPosition({0.055f, 0.041f, -0.015f});
        body->SetLocalRotation(engine::Euler(47.419f, 100.0f, 278.379f));
    }
}

void Weapon::Update() {
    if (_attackBehaviour) _attackBehaviour->OnWeaponUpdate();
    // The cycle runs detached. It sets the attacking flag before its first wait, so the next frame
    // does not start another.
    if (!_isControlledByPlayer && CanAttack()) Attack().Forget();
}

void Weapon::OnDestroy() {
    if (_ctx) _ctx->Cancel();
}

engine::Task<void> Weapon::Attack() {
    // A call made while an earlier one still waits for its animation is dropped.
    if (_awaiting) co_return;
    _isAttacking = true;
    _awaiting = true;
    if (_soundPlayer) {
        _soundPlayer->PlayStartAttackSound();
        _soundPlayer->PlayAttackSound(_w);
    }
    // Kept in a local, so the object switched on is the one switched off again, even if another is
    // set during the animation.
    engine::Transform* shown = _trToActivateOnAttack;
    if (shown) shown->GetObject().SetActive(true);
    bool goOn = true;
    if (!_isAttackAnimationIgnored && _animator) goOn = co_await _animator->PlayAttackAnimation();
    if (shown) shown->GetObject().SetActive(false);
    _awaiting = false;
    // Counted once the animation wait is over, even when the checks below then call the attack
    // off.
    ++_attackCount;
    // Owner and target are read only now, because either may have died or changed during the
    // animation. The behaviour decides whether a missing target matters.
    Unit* owner = _owner.Get();
    Unit* target = _target.Get();
    if (!owner || !owner->IsAlive() || !goOn || !_attackBehaviour ||
        !_attackBehaviour->CheckCanAttackConditions(target)) {
        _isAttacking = false;
        co_return;
    }
    if (effectsTr.Get() && !attackEffects.empty()) {
        const auto index = static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<std::int32_t>(attackEffects.size())));
        if (ObjectPool* pool = owner->Pool(); pool && attackEffects[index].Get())
            pool->Get(attackEffects[index].Get(), effectsTr.Get());
    }
    if (engine::FeedbackPlayer* feedback = _feedback.Get()) feedback->PlayFeedbacks();
    // The cycle's token: a Dispose or destruction during the attack ends the cycle here.
    const engine::CancellationToken token = _ctx ? _ctx->Token() : DestroyCancellationToken();
    co_await _attackBehaviour->Attack(target);
    if (token.IsCancellationRequested()) co_return;
    if (_waitAttackAnimationFullyComplete && _animator) co_await _animator->AttackFinished();
    _isAttacking = false;
    const float speed = AttackSpeed();
    // A speed of 0 or less gives no reload and avoids a division by zero; the negated test also
    // catches NaN.
    if (!(speed > 0)) co_return;
    _isReloading = true;
    float delay = 1.0f / speed;
    // At speed 2 the reload starts at 0.5 s. With frames of 0.2 s the field reads 0.5, 0.3, 0.1
    // and then -0.1, where the reload ends after three frames.
    for (;;) {
        delayTime = delay;
        if (!(delay > 0)) {
            _isReloading = false;
            co_return;
        }
        const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
        if (!waited) co_return;
        // Counts down from the field and not from the local, so a value written between frames
        // takes effect.
        delay = delayTime - static_cast<float>(engine::Time::DeltaTime());
    }
}

// Tests the definition's dynamic type kind by kind, and the first match wins. The override flag
// matters only for a ranged weapon that is not a burst; the other kinds ignore it.
std::unique_ptr<WeaponAttackBehaviour> Weapon::CreateWeaponAttackBehaviour(
    UnitParameters& parameters, const BaseWeaponCharacteristics& w, engine::Transform* projectileStartTr,
    engine::Transform* grenadeStartTr, Unit* owner, std::string source, BoosterEffectsApplier* b, bool isMain,
    ObjectPool* pool, EquipType weaponSlot, bool overrideDamage) {
    // A burst is also a ranged weapon, so it is asked first.
    if (const auto* burst = dynamic_cast<const BurstRangedWeaponCharacteristic*>(&w)) {
        return std::make_unique<BurstRangeWeaponAttack>(projectileStartTr, parameters, *burst, owner,
                                                        std::move(source), b, isMain, pool, weaponSlot);
    }
    // Must come before the plain ranged test, which matches the same type and would hide this
    // variant.
    if (const auto* range = dynamic_cast<const RangeWeaponCharacteristic*>(&w); range && overrideDamage) {
        return std::make_unique<RangeWeaponAttackWithOverrideParams>(
            projectileStartTr, parameters, *range, owner, std::move(source), b, isMain, pool, weaponSlot);
    }
    if (const auto* range = dynamic_cast<const RangeWeaponCharacteristic*>(&w)) {
        return std::make_unique<RangeWeaponAttack>(projectileStartTr, parameters, *range, owner,
                                                   std::move(source), b, isMain, pool, weaponSlot);
    }
    if (const auto* melee = dynamic_cast<const MeleeWeaponCharacteristic*>(&w)) {
        return std::make_unique<MeleeWeaponAttack>(parameters, owner, *melee, std::move(source), b, isMain,
                                                   pool, weaponSlot, projectileStartTr);
    }
    if (const auto* spray = dynamic_cast<const SprayWeaponCharacteristic*>(&w)) {
        return std::make_unique<SprayWeaponAttack>(parameters, projectileStartTr, *spray, owner,
                                                   std::move(source), b, isMain, pool, weaponSlot);
    }
    if (const auto* laser = dynamic_cast<const LaserWeaponCharacteristic*>(&w)) {
        return std::make_unique<LaserWeaponAttack>(parameters, projectileStartTr, *laser, owner,
                                                   std::move(source), b, isMain, pool, weaponSlot);
    }
    if (const auto* ballistic = dynamic_cast<const BallisticWeaponCharacteristic*>(&w)) {
        // The only kind built with the grenade start; the others that take a start point get the
        // projectile start.
        return std::make_unique<BallisticWeaponAttack>(parameters, grenadeStartTr, *ballistic, owner,
                                                       std::move(source), b, isMain, pool, weaponSlot);
    }
    if (const auto* kamikaze = dynamic_cast<const KamikazeWeaponCharacteristic*>(&w)) {
        return std::make_unique<KamikazeWeaponAttack>(parameters, *kamikaze, owner, std::move(source), isMain,
                                                      pool, weaponSlot);
    }
    throw engine::ArgumentException(StringFormat::Format("Try use unknown weapon {0}", {KindName(w)}));
}

}  // namespace game
