#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/Ref.h"
#include "game/Battle/Boosters/ParamsModifiers/ParamFolding.h"
#include "game/Battle/Units/Parameters/BoosterEffect.h"
#include "game/Battle/Units/Parameters/BoosterEffectInterfaces.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"

namespace game {

// An effect that changes a parameter by its definition's value per stack, for the definition's time
// (until removed without one). The holder folds it when the parameter is computed.
template <class T>
class ModifyingParametersBooster : public TypedBoosterEffect<T>,
                                   public IModifyParametersBooster,
                                   public IStackableBooster {
public:
    ModifyingParametersBooster(const T& data, ILocksResolver& locksResolver, float stackCount,
                               EquipType sourceSlot)
        : TypedBoosterEffect<T>(data, locksResolver, sourceSlot),
          _parameterType(data.parameterType),
          _modificationType(data.modificationType),
          _stackCount(stackCount),
          _hasTime(data.time > 0) {}

    game::ParamType ParameterType() const override { return _parameterType; }
    ModificatorType ModificationType() const override { return _modificationType; }
    float StackCount() const override { return _stackCount; }
    // Bounded to 0..maxStackCount when there is a cap (1 or more); otherwise not bounded at all.
    void ChangeStackCount(float delta) override {
        _stackCount += delta;
        const std::int32_t cap = this->EffectData().maxStackCount;
        if (cap >= 1) _stackCount = std::clamp(_stackCount, 0.0f, static_cast<float>(cap));
    }
    bool HasTime() const { return _hasTime; }
    // The unit the booster acts for (set at its first activation).
    Unit* Player() const { return _player.Get(); }

    int TimeLeft() const override { return static_cast<int>(std::ceil(_timeLeft)); }
    float NormalizedTime() const override { return _hasTime ? _timeLeft / this->EffectData().time : 1.0f; }
    void Activate(Unit* unit) override {
        if (!_player) _player = unit;
        Reactivate(unit, false);
    }
    // A re-add restarts the duration.
    void Reactivate(Unit* unit, bool) override {
        _player = unit;
        _timeLeft = this->EffectData().time;
    }
    void Stop(Unit*) override { _timeLeft = 0; }
    bool Tick(Unit*, float deltaTime) override {
        _timeLeft -= deltaTime;
        return !_hasTime || _timeLeft >= 0;
    }

    // The single-modifier step; throws ArgumentOutOfRangeException for a kind outside the four.
    static void Process(float modifier, ModificatorType kind, float& value) {
        ParamFolding::Process(modifier, kind, value);
    }

protected:
    void SetPlayer(Unit* unit) { _player = unit; }
    void RestartTime() { _timeLeft = this->EffectData().time; }

private:
    game::ParamType _parameterType;
    ModificatorType _modificationType;
    float _stackCount;
    bool _hasTime;
    float _timeLeft = 0;
    engine::Ref<Unit> _player;
};

}  // namespace game
