#pragma once

#include <cmath>

#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Data/Booster/Abstractions/StateBoosterData.h"

namespace game {

// A timed state of a unit; a re-add restarts the full duration. A duration of 0 or less lasts until the
// effect is removed.
template <class T>
class StateBooster : public TypedBoosterEffect<T>, public IStateBooster {
public:
    StateBooster(const T& data, ILocksResolver& locksResolver, EquipType sourceSlot)
        : TypedBoosterEffect<T>(data, locksResolver, sourceSlot) {}

    int TimeLeft() const override { return static_cast<int>(std::ceil(_timeLeft)); }
    float NormalizedTime() const override {
        const float duration = this->EffectData().Duration;
        return duration > 0 ? _timeLeft / duration : 1.0f;
    }
    void Activate(Unit* unit) override { Reactivate(unit, false); }
    void Reactivate(Unit*, bool) override { _timeLeft = this->EffectData().Duration; }
    void Stop(Unit*) override { _timeLeft = 0; }
    bool Tick(Unit*, float deltaTime) override {
        if (this->EffectData().Duration <= 0) return true;
        _timeLeft -= deltaTime;
        return _timeLeft >= 0;
    }

private:
    float _timeLeft = 0;
};

}  // namespace game
