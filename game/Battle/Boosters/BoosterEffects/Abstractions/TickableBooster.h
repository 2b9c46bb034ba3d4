#pragma once

#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Data/Booster/Abstractions/TickableBoosterData.h"

namespace game {

// An effect that fires OnTick at a fixed period for a number of ticks (-1: without end). At most one tick
// fires per frame; the surplus of a long frame fires on the frames after.
template <class T>
class TickableBooster : public TypedBoosterEffect<T> {
public:
    TickableBooster(const T& data, ILocksResolver& locksResolver)
        : TypedBoosterEffect<T>(data, locksResolver, EquipType::None) {}

    // -1 without end, else the ticks' whole seconds.
    int TotalTime() const {
        const T& data = this->EffectData();
        if (data.tickCount == -1) return -1;
        return static_cast<int>(static_cast<float>(data.tickCount) * data.tickDelay);
    }
    bool HasTicks() const {
        return this->EffectData().tickCount == -1 || _passedTicks < this->EffectData().tickCount;
    }

    int TimeLeft() const override {
        const int total = TotalTime();
        return total == -1 ? -1 : total - static_cast<int>(_passedTime);
    }
    float NormalizedTime() const override {
        const int total = TotalTime();
        if (total == -1) return 1;
        // A run shorter than a second has no whole seconds to divide.
        return total == 0 ? 0.0f : static_cast<float>(TimeLeft()) / static_cast<float>(total);
    }
    void Activate(Unit*) override {
        if (!this->CanApply()) return;
        _passedTicks = 0;
        _currentDelay = 0;
        _passedTime = 0;
    }
    // The ticks still to come grow by one whole run.
    void Reactivate(Unit*, bool) override {
        _currentDelay = 0;
        _passedTime = 0;
        _passedTicks -= this->EffectData().tickCount;
    }
    void Stop(Unit*) override {
        _passedTicks = this->EffectData().tickCount;
        _passedTime = static_cast<float>(TotalTime());
    }
    bool Tick(Unit* unit, float deltaTime) override {
        _currentDelay += deltaTime;
        _passedTime += deltaTime;
        const float delay = this->EffectData().tickDelay;
        if (_currentDelay > delay) {
            ++_passedTicks;
            _currentDelay -= delay;
            OnTick(unit);
        }
        return HasTicks();
    }

protected:
    virtual void OnTick(Unit* unit) = 0;

private:
    int _passedTicks = 0;
    float _currentDelay = 0;
    float _passedTime = 0;
};

}  // namespace game
