/*
 * Carries a unit's hit points and shields through hits, heals, death and revival. Both maxima are
 * derived from the unit's parameters and compared with a stored copy on reading, so the getters
 * MaxValue and ShieldsMaxValue may themselves change the current value or shields. SetDamage ends
 * at OnStartDie; OnDied comes from SetDead, which nothing in this class calls. Regeneration is a
 * periodic SetHeal tied to the token of _regenCts, so stopping or restarting it means cancelling,
 * resetting or replacing that source.
 */
#include "game/Battle/Units/Health.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/async/FrameAwaiters.h"
#include "engine/async/Periodic.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace game {

Health::Health(Unit& unit, float currentValue, IAnimatorForHealth* animator,
               ISoundPlayerForHealth* soundPlayer, IEffectPlayerForHealth* effectPlayer)
    : _parameters(unit.Parameters()),
      _animator(animator),
      _soundPlayer(soundPlayer),
      _effectPlayer(effectPlayer),
      _unit(unit) {
    SetStartValue(currentValue);
    // The source must exist before the next call, which takes its token.
    _regenCts = std::make_unique<engine::CancellationTokenSource>();
    WaitForInitialisation(_regenCts->Token()).Forget();
    if (IAnimatorForHealth* present = _animator.Get()) {
        _deathAnimationHandler = present->AddDeathAnimationHandler([this] {
            if (IEffectPlayerForHealth* effects = _effectPlayer.Get())
                effects->PlayAfterDeathEffect(_unit.Pool());
        });
    }
}

Health::~Health() {
    Dispose();
}

void Health::SetStartValue(float currentValue) {
    const float maxHealth = _parameters.MaxHealth();
    // Checked before the clamp, because std::clamp is undefined when the upper bound lies below
    // the lower one.
    if (maxHealth < 0) {
        throw engine::ArgumentException("The maximum health of " + _unit.Name() +
                                        " is negative: " + std::to_string(maxHealth));
    }
    _currentValue = std::clamp(currentValue, 0.0f, maxHealth);
    _maxValue = maxHealth;
}

// Subscribers have to register again after this call. The death animation handler survives, as it
// is registered with the animator and not on an event of this class.
void Health::Reset(float currentValue) {
    SetStartValue(currentValue);
    _shieldsValue = 0;
    _shieldsMaxValue = 0;
    _shieldsPercent = 0;
    CanIgnoreDamage = false;
    OnValueChanged.Clear();
    OnPreDeath.Clear();
    OnStartDie.Clear();
    OnTakeDamage.Clear();
    OnShieldsAdded.Clear();
    OnShieldsChanged.Clear();
    OnShieldsRemoved.Clear();
    OnRevive.Clear();
    OnMaxValueChanged.Clear();
    OnDied.Clear();
    // A source nobody waits on serves on; one that stopped a regeneration is replaced.
    if (!_regenCts || !_regenCts->TryReset()) {
        // Ends the old loop before its source is dropped, so two regenerations never heal side by
        // side.
        if (_regenCts) _regenCts->Cancel();
        _regenCts = std::make_unique<engine::CancellationTokenSource>();
    }
    WaitForInitialisation(_regenCts->Token()).Forget();
}

void Health::Dispose() {
    if (_regenCts) _regenCts->Cancel();
    // The handler captured `this`, so it must leave the animator before the health goes. Zeroing
    // the id lets the destructor call Dispose again after an explicit one.
    if (_deathAnimationHandler != 0) {
        if (IAnimatorForHealth* animator = _animator.Get())
            animator->RemoveDeathAnimationHandler(_deathAnimationHandler);
        _deathAnimationHandler = 0;
    }
}

engine::Task<void> Health::WaitForInitialisation(engine::CancellationToken token) {
    // The player's regeneration waits for the character to finish its set-up (its maximum comes from it).
    if (auto* player = dynamic_cast<IPlayer*>(&_unit)) {
        while (!player->IsInitialized()) {
            // Cancellation arrives here as false instead of an exception, and the coroutine leaves
            // without touching the player again.
            const bool running = co_await engine::NextFrame(token).SuppressCancellationThrow();
            if (!running) co_return;
        }
    }
    if (!token.IsCancellationRequested()) StartRegeneration();
}

void Health::StartRegeneration() {
    // A rate of 0 at this moment starts no loop. A running loop reads the rate anew on each tick,
    // so later changes to it take effect.
    if (_parameters.HpRegen() == 0) return;
    engine::EveryInterval(
        1.0, [this] { SetHeal(_parameters.HpRegen(), false); }, _regenCts->Token())
        .Forget();
}

// Value 50 of 100 with a new maximum of 150 becomes trunc(50 / 100 * 150) = 75. The stored maximum
// is replaced only afterwards, since the fraction needs the old one.
float Health::MaxValue() {
    const float maxHealth = _parameters.MaxHealth();
    if (maxHealth == _maxValue) return maxHealth;
    // A maximum of 0 holds no health: the fraction would be 0/0.
    SetValue(_maxValue == 0 ? 0.0f : std::trunc(Value() / _maxValue * maxHealth));
    _maxValue = maxHealth;
    return maxHealth;
}

// The cast drops the fraction: a share of 0.25 of 250 health gives 62. If health then rises to
// 500, the maximum becomes 125 and 31 shields grow to 62.5. A previous maximum of 0 leaves no
// shields.
float Health::ShieldsMaxValue() {
    const auto shields = static_cast<float>(static_cast<std::int32_t>(_shieldsPercent * MaxValue()));
    if (shields == _shieldsMaxValue) return shields;
    const float factor = _shieldsMaxValue == 0 ? 0.0f : shields / _shieldsMaxValue;
    _shieldsValue = factor * _shieldsValue;
    _shieldsMaxValue = shields;
    return shields;
}

float Health::ReduceDamage(float damage) {
    return damage / static_cast<float>(_parameters.DamageReduceDelimiter());
}

void Health::SetDamage(const DamageParams& p) {
    if (CanIgnoreDamage) return;
    if (Value() <= 0) {
        engine::Log::Warning("Try damage dead target!");
        return;
    }
    if (p.AppliedDamage < 0) {
        engine::Log::Warning("Try get negative damage!");
        return;
    }
    // A hit reduced to exactly 0 ends on the next line, with no event and no feedback.
    const float reduced = ReduceDamage(p.AppliedDamage);
    if (reduced == 0) return;
    // Reading the maximum first also brings the value up to date before the hit is measured
    // against it.
    const float maxBefore = MaxValue();
    const float taken = std::min(Value(), reduced);
    DamageParams takenParams = p;
    takenParams.AppliedDamage = taken;
    // The damage as received, before both the reduction and the cap at the remaining hit points.
    takenParams.UnclampedDamage = p.AppliedDamage;
    OnTakeDamage.Invoke(takenParams);
    float hpLoss = taken;
    // Shields absorb first and the overflow reaches the hit points as a whole number: 10.5 shields
    // against 15 taken leave -4.5, so 4 hit points are lost.
    if (_shieldsValue > 0) {
        _shieldsValue -= taken;
        if (!(_shieldsValue > 0)) {
            hpLoss = std::trunc(std::fabs(_shieldsValue));
            _shieldsValue = 0;
        } else {
            hpLoss = 0;
        }
        // Copied beforehand because ShieldsMaxValue may rescale the shields, and C++ does not fix
        // the order in which arguments are evaluated.
        const float shields = _shieldsValue;
        OnShieldsChanged.Invoke(shields, ShieldsMaxValue(), -taken, false);
    }
    SetValue(Value() - hpLoss);
    if (IAnimatorForHealth* animator = _animator.Get()) animator->PlayHitAnimation();
    if (Value() <= 0) OnPreDeath.Invoke();
    // Asked again because an OnPreDeath handler may have raised the value; the unit then lives on
    // and gets the ordinary hit feedback below.
    if (Value() <= 0) {
        SetValue(0);
        OnStartDie.Invoke();
        const float explosion = _parameters.DamageForExplosion();
        // The received damage counts, not the capped one: with a threshold of 50, a hit of 60
        // explodes a unit that had 10 hit points left. A negative threshold rules explosions out.
        const bool explodes =
            explosion >= 0 && p.AppliedDamage >= explosion && !_parameters.DontExplodeAfterDeath();
        auto* enemy = dynamic_cast<IEnemy*>(&_unit);
        if (explodes) {
            if (enemy) enemy->SwapVisualsOnExplosion();
            if (ISoundPlayerForHealth* sounds = _soundPlayer.Get()) sounds->PlayBrutalDeathSound();
            if (IEffectPlayerForHealth* effects = _effectPlayer.Get())
                effects->PlayBrutalHitEffect(_unit.Pool());
        } else if (enemy) {
            PlayDeathVisuals(p);
        }
    } else if (p.DamageType == DamageType::Acide) {
        if (ISoundPlayerForHealth* sounds = _soundPlayer.Get()) sounds->PlayAcidHitSound();
    } else {
        if (ISoundPlayerForHealth* sounds = _soundPlayer.Get()) sounds->PlayHitSound();
        if (IEffectPlayerForHealth* effects = _effectPlayer.Get())
            effects->PlayHitEffect(_unit.Pool(), p.Weapon);
    }
    // The difference covers hit points only; what the shields absorbed was reported through
    // OnShieldsChanged.
    OnValueChanged.Invoke(Value(), maxBefore, -hpLoss);
}

void Health::PlayDeathVisuals(const DamageParams& p) {
    if (IEffectPlayerForHealth* effects = _effectPlayer.Get())
        effects->PlayDeathEffect(_unit.Pool(), p.Weapon);
    if (IAnimatorForHealth* animator = _animator.Get()) animator->PlayDeathAnimation(p.Source);
    if (ISoundPlayerForHealth* sounds = _soundPlayer.Get()) sounds->PlayDeathSound();
}

void Health::SetDead() {
    // SetDamage plays these visuals for enemies only, so a player's come here, with default
    // parameters because no hit is at hand.
    if (dynamic_cast<IPlayer*>(&_unit)) PlayDeathVisuals(DamageParams());
    SetValue(0);
    // Cancelling a source nobody waits on would reach no one; kept whole, the next life reuses it.
    if (!_regenCts->TryReset()) _regenCts->Cancel();
    OnDied.Invoke();
}

void Health::SetHeal(float heal, bool) {
    if (Value() == 0) {
        engine::Log::Warning("Try heal dead target!");
        return;
    }
    if (heal < 0) {
        engine::Log::Warning("Try get negative heal!");
        return;
    }
    if (heal == 0) return;
    const float before = Value();
    // Goes past the maximum for a moment and is clamped below: 90 of 100 healed by 20 reaches 110,
    // settles at 100 and is reported as a change of 10.
    SetValue(Value() + heal);
    const float healed = Value();
    const float maxValue = MaxValue();
    SetValue(std::clamp(healed, 0.0f, maxValue));
    // In the order the values are read: reading the maximum may rescale the value.
    const float current = Value();
    const float currentMax = MaxValue();
    OnValueChanged.Invoke(current, currentMax, Value() - before);
}

void Health::Revive(float hpPercent) {
    SetValue(MaxValue() * _parameters.GetReviveHpPercent(hpPercent));
    const float current = Value();
    const float currentMax = MaxValue();
    OnValueChanged.Invoke(current, currentMax, Value());
    // A cancelled source cannot serve a new loop, and a loop still running must not be doubled, so
    // the source is replaced in either case before regeneration starts.
    _regenCts->Cancel();
    _regenCts = std::make_unique<engine::CancellationTokenSource>();
    StartRegeneration();
    OnRevive.Invoke();
}

// Raises no event, so listeners are not told of the new value.
void Health::ResetToMax() {
    SetValue(MaxValue());
}

void Health::OnMaxHealthChanged() {
    // The maximum first: reading it brings the value up to the changed maximum, so listeners get the
    // value that goes with it (read the other way round, a bar would show the old value against the new
    // maximum until the next hit).
    const float maxValue = MaxValue();
    OnMaxValueChanged.Invoke(Value(), maxValue);
}

// Sets the share instead of adding to it, and fills the shields: 0.25 of 200 health gives 50,
// whatever was there before.
void Health::AddShields(float percentValue) {
    _shieldsPercent = percentValue;
    _shieldsValue = ShieldsMaxValue();
    const float maxShields = ShieldsMaxValue();
    OnShieldsAdded.Invoke(_shieldsValue, maxShields);
    OnShieldsChanged.Invoke(_shieldsValue, maxShields, maxShields, true);
}

void Health::RestoreShields(float restorePercent, bool isInstantRestoreOrFirstTime) {
    const float maxShields = ShieldsMaxValue();
    // Without a shield share there is nothing to restore and no event is raised; full shields, in
    // contrast, still report a change of 0.
    if (maxShields <= 0) return;
    if (_shieldsValue >= maxShields) {
        OnShieldsChanged.Invoke(_shieldsValue, maxShields, 0.0f, isInstantRestoreOrFirstTime);
        return;
    }
    // A share of the whole maximum, not of the missing part: 0.5 of 50 adds 25 to 10 shields,
    // giving 35.
    const float added = maxShields * restorePercent;
    _shieldsValue = std::clamp(_shieldsValue + added, 0.0f, maxShields);
    OnShieldsChanged.Invoke(_shieldsValue, maxShields, added, isInstantRestoreOrFirstTime);
}

void Health::RemoveShields() {
    _shieldsValue = 0;
    // With the share at 0 the shield maximum becomes 0 too, so a later RestoreShields cannot bring
    // the shields back.
    _shieldsPercent = 0;
    OnShieldsRemoved.Invoke();
}

}  // namespace game
