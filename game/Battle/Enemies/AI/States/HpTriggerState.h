#pragma once

#include "game/Battle/Enemies/AI/StatesData/HpPercentTriggerData.h"
#include "game/Core/FSM/Runtime/Abstractions/TriggerBaseState.h"

namespace game {

class Enemy;

// Passes once the enemy's health is at most `percent` of its maximum.
class HpTriggerState final : public TypedTriggerBaseState<HpPercentTriggerData> {
public:
    HpTriggerState(Enemy& e, const HpPercentTriggerData& data)
        : TypedTriggerBaseState(data), _e(e), _data(data) {}

    bool TriggerCondition(FSMEntity* previousState) override;

private:
    Enemy& _e;
    const HpPercentTriggerData& _data;
};

}  // namespace game
