#pragma once

#include "engine/math/Math.h"
#include "game/Battle/Enemies/AI/StatesData/SpawnStateData.h"
#include "game/Core/FSM/Runtime/Abstractions/FSMStateThroughTransition.h"

namespace engine {
class Container;
}

namespace game {

class EnemiesContainer;
class Enemy;

// Spawns minions from the record's enemy templates and plain objects around the enemy, on the way to its
// first connection. Minions are made through the scene's container, initialised and filed.
class SpawnState final : public FSMStateThroughTransition {
public:
    SpawnState(Enemy& e, const SpawnStateData& data, engine::Container& r, EnemiesContainer& enemiesContainer)
        : _e(e), _data(data), _r(r), _enemiesContainer(enemiesContainer) {}

    // Throws ArgumentOutOfRangeException for a spawn mode outside the declared set.
    FSMEntity* EnterAndGetNext(FSMEntity* previousState) override;

private:
    // The nearest navigable point to a random point of the disc of `radius` around the enemy (height 0).
    engine::Vector3 RandomNavigablePoint(float radius) const;

    Enemy& _e;
    const SpawnStateData& _data;
    engine::Container& _r;
    EnemiesContainer& _enemiesContainer;
};

}  // namespace game
