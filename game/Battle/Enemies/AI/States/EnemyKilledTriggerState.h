#pragma once

#include "game/Battle/Enemies/AI/StatesData/EnemyKilledTriggerStateData.h"
#include "game/Core/FSM/Runtime/Abstractions/TriggerBaseState.h"

namespace game {

class EnemiesContainer;

// Passes once no filed unit's transform has the record's name (at once for an empty name).
class EnemyKilledTriggerState final : public TypedTriggerBaseState<EnemyKilledTriggerStateData> {
public:
    EnemyKilledTriggerState(const EnemyKilledTriggerStateData& data, EnemiesContainer& enemiesContainer)
        : TypedTriggerBaseState(data), _enemiesContainer(enemiesContainer) {}

    bool TriggerCondition(FSMEntity* previousState) override;

private:
    EnemiesContainer& _enemiesContainer;
};

}  // namespace game
