#pragma once

#include "game/Battle/Enemies/AI/StatesData/DistanceTriggerData.h"
#include "game/Core/FSM/Runtime/Abstractions/TriggerBaseState.h"

namespace game {

class Enemy;

// Passes while the enemy finds a target within its outer distance but none within its inner one.
class DistanceTriggerState final : public TypedTriggerBaseState<DistanceTriggerData> {
public:
    DistanceTriggerState(Enemy& enemy, const DistanceTriggerData& data)
        : TypedTriggerBaseState(data),
          _enemy(enemy),
          _minDistance(data.minDistance),
          _maxDistance(data.maxDistance) {}

    bool TriggerCondition(FSMEntity* previousState) override;

private:
    Enemy& _enemy;
    float _minDistance;
    float _maxDistance;
};

}  // namespace game
