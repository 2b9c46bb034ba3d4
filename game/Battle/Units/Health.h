#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Units/DamageParams.h"
#include "game/Battle/Units/HealthFeedback.h"
#include "game/Utils/Event.h"

namespace game {

class Unit;
class UnitParameters;

// The hit points and shields of one unit: turns a damage record into the loss of shields and hit points,
// the events the game listens to and the hit and death feedback; heals, regenerates every second of
// game time, revives, keeps its value proportional when the maximum changes. The unit owns it
// (SetupHealth) and disposes it with its scene object. Main thread only.
class Health : public engine::IDisposable {
public:
    // Throws ArgumentException naming the unit and the value when its maximum health is negative. The
    // feedback players may be null. Regeneration starts at once, or once a player character reports
    // itself initialised.
    Health(Unit& unit, float currentValue, IAnimatorForHealth* animator, ISoundPlayerForHealth* soundPlayer,
           IEffectPlayerForHealth* effectPlayer);
    ~Health() override;
    Health(const Health&) = delete;
    Health& operator=(const Health&) = delete;

    // Ends the regeneration.
    void Dispose() override;
    // For the unit's next life: the health is as a new one of `currentValue` would be (the value clamped
    // to the maximum, no shields, hits no longer ignored, no handler on any of its events, the
    // regeneration started anew), and allocates nothing when no regeneration was running. Throws
    // ArgumentException as the constructor does.
    void Reset(float currentValue);

    float Value() const { return _currentValue; }
    virtual void SetValue(float value) { _currentValue = value; }
    // The unit's maximum health now; when it changed, the value is first rescaled to the same fraction
    // (truncated to a whole number).
    float MaxValue();
    float ShieldsValue() const { return _shieldsValue; }
    void SetShieldsValue(float value) { _shieldsValue = value; }
    // The shield maximum for the current health maximum; the shields keep their fraction when it changes.
    float ShieldsMaxValue();
    // While true every hit is ignored.
    bool CanIgnoreDamage = false;

    // One hit: the reduction, OnTakeDamage, shields, the new value, the hit animation, OnPreDeath, the
    // death (OnStartDie, explosion or death visuals) or the hit feedback, OnValueChanged. Damage to a
    // dead health and negative damage are refused with a warning.
    void SetDamage(const DamageParams& p);
    // The health's own reduction of a received damage.
    virtual float ReduceDamage(float damage);
    // Heals by `heal`, up to the maximum; refuses a dead health and negative heals with a warning.
    virtual void SetHeal(float heal, bool force);
    // Back to life at the share `hpPercent` of the maximum (through the revive modifiers), regenerating.
    void Revive(float hpPercent);
    // Value 0, regeneration stopped, OnDied; a player character plays its death visuals.
    void SetDead();
    void ResetToMax();
    void OnMaxHealthChanged();
    void AddShields(float percentValue);
    void RestoreShields(float restorePercent, bool isInstantRestoreOrFirstTime);
    void RemoveShields();

    // (current, max, difference) after every damage, heal and revive.
    Event<float, float, float> OnValueChanged;
    // The value reached 0; a handler may still restore it.
    Event<> OnPreDeath;
    Event<> OnStartDie;
    Event<const DamageParams&> OnTakeDamage;
    Event<float, float> OnShieldsAdded;
    // (current, max, change, instant).
    Event<float, float, float, bool> OnShieldsChanged;
    Event<> OnShieldsRemoved;
    Event<> OnRevive;
    // (current, max) when an effect raised the maximum.
    Event<float, float> OnMaxValueChanged;
    Event<> OnDied;

protected:
    Unit& OwnerUnit() const { return _unit; }
    UnitParameters& Parameters() const { return _parameters; }
    // Stores the maximum without rescaling the value.
    void SetStoredMaxValue(float maxValue) { _maxValue = maxValue; }

private:
    // The value clamped to the maximum, which is stored; throws for a negative maximum.
    void SetStartValue(float currentValue);
    void StartRegeneration();
    engine::Task<void> WaitForInitialisation(engine::CancellationToken token);
    void PlayDeathVisuals(const DamageParams& p);

    UnitParameters& _parameters;
    engine::Ref<IAnimatorForHealth> _animator;
    engine::Ref<ISoundPlayerForHealth> _soundPlayer;
    engine::Ref<IEffectPlayerForHealth> _effectPlayer;
    float _maxValue = 0;
    float _currentValue = 0;
    float _shieldsValue = 0;
    float _shieldsMaxValue = 0;
    Unit& _unit;
    float _shieldsPercent = 0;
    std::unique_ptr<engine::CancellationTokenSource> _regenCts;
    Event<>::HandlerId _deathAnimationHandler = 0;
};

}  // namespace game
