#pragma once

#include <optional>

#include "game/Battle/Enemies/AI/StatesData/PeriodicTriggerData.h"
#include "game/Core/FSM/Runtime/Abstractions/TriggerBaseState.h"

namespace game {

// Passes on a period of game time from the first time it is asked. With globalTimer it repeats, the
// period running on while the machine is elsewhere; without it, it is a one-time delay.
class PeriodicTriggerState final : public TypedTriggerBaseState<PeriodicTriggerData> {
public:
    explicit PeriodicTriggerState(const PeriodicTriggerData& data)
        : TypedTriggerBaseState(data), _periodInSeconds(data.period) {}

    bool TriggerCondition(FSMEntity* previousState) override;

private:
    float _periodInSeconds;
    std::optional<double> _previousTime;
    bool _firstPassed = false;
};

}  // namespace game
