#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Data/Booster/ProjectileBoosters/WeaponMarkerBoosterData.h"

namespace game {

class BaseWeaponCharacteristics;
class ObjectPool;

// The shown look and the timer the three weapon markers share. The look is taken from the unit's pool
// under its booster anchor and goes back at Stop.
class WeaponMarkerTimer {
public:
    explicit WeaponMarkerTimer(float time) : _time(time), _hasTime(time > 0) {}

    bool HasTime() const { return _hasTime; }
    void Reset() { _timeLeft = _time; }
    // Whether the marker stays.
    bool Tick(float deltaTime) {
        _timeLeft -= deltaTime;
        return !_hasTime || _timeLeft >= 0;
    }
    void Clear() { _timeLeft = 0; }
    int TimeLeft() const;
    float NormalizedTime() const { return _hasTime ? _timeLeft / _time : 1.0f; }
    void Show(Unit* unit, const std::string& effectTemplate);
    void Hide();

private:
    float _time;
    bool _hasTime;
    float _timeLeft = 0;
    engine::Ref<engine::Transform> _effect;
    ObjectPool* _pool = nullptr;
};

// While held, every weapon hit may apply its boosters with a chance (UnitParameters'
// ProcessWeaponBoosters consults it); stacks grow by re-adding up to maxStackCount.
class WeaponBooster final : public TypedBoosterEffect<WeaponBoosterData> {
public:
    WeaponBooster(const WeaponBoosterData& data, ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None), _timer(data.time) {}

    bool HasTime() const { return _timer.HasTime(); }
    // The stacks per application: the count when sumBoostersOnStack, else 1.
    int StackCount() const { return EffectData().sumBoostersOnStack ? _stackCount : 1; }
    // chance x the count when sumChanceOnStack.
    float Chance() const {
        return EffectData().chance * static_cast<float>(EffectData().sumChanceOnStack ? _stackCount : 1);
    }

    int TimeLeft() const override { return _timer.TimeLeft(); }
    float NormalizedTime() const override { return _timer.NormalizedTime(); }
    void Activate(Unit* unit) override {
        if (CanApply()) Reactivate(unit, false);
    }
    void Reactivate(Unit* unit, bool wasScopeChanged) override;
    void Stop(Unit*) override {
        _timer.Clear();
        _timer.Hide();
    }
    bool Tick(Unit*, float deltaTime) override { return _timer.Tick(deltaTime); }

private:
    WeaponMarkerTimer _timer;
    int _stackCount = 0;
};

// While held, the projectiles of the weapons with its tag (every weapon without one) pierce.
class PierceBooster final : public TypedBoosterEffect<PierceBoosterData> {
public:
    PierceBooster(const PierceBoosterData& data, ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None), _timer(data.time) {}

    bool HasTime() const { return _timer.HasTime(); }
    // True for every weapon without a tag, else when the weapon carries it.
    bool AppliesTo(const BaseWeaponCharacteristics* weapon) const;

    int TimeLeft() const override { return _timer.TimeLeft(); }
    float NormalizedTime() const override { return _timer.NormalizedTime(); }
    void Activate(Unit* unit) override {
        if (CanApply()) Reactivate(unit, false);
    }
    void Reactivate(Unit* unit, bool) override {
        _timer.Reset();
        _timer.Show(unit, EffectData().activateEffectTemplate);
    }
    void Stop(Unit*) override {
        _timer.Clear();
        _timer.Hide();
    }
    bool Tick(Unit*, float deltaTime) override { return _timer.Tick(deltaTime); }

private:
    WeaponMarkerTimer _timer;
};

// While held, every critical weapon hit applies its boosters, one stack each, without a roll.
class CriticalBooster final : public TypedBoosterEffect<CriticalBoosterData> {
public:
    CriticalBooster(const CriticalBoosterData& data, ILocksResolver& locksResolver)
        : TypedBoosterEffect(data, locksResolver, EquipType::None), _timer(data.time) {}

    bool HasTime() const { return _timer.HasTime(); }
    int TimeLeft() const override { return _timer.TimeLeft(); }
    float NormalizedTime() const override { return _timer.NormalizedTime(); }
    void Activate(Unit* unit) override {
        if (CanApply()) Reactivate(unit, false);
    }
    void Reactivate(Unit*, bool) override { _timer.Reset(); }
    void Stop(Unit*) override { _timer.Clear(); }
    bool Tick(Unit*, float deltaTime) override { return _timer.Tick(deltaTime); }

private:
    WeaponMarkerTimer _timer;
};

}  // namespace game
