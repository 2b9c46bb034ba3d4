#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "engine/math/Math.h"
#include "game/Data/Units/Faction.h"

namespace engine {
class FrameLoop;
}

namespace game {

class EnemiesContainer;
class IPlayer;
class LazyPlayer;
class Unit;

// An enemy's or ally's finder of the unit it can hit at a point within a range: enemies look for the
// player, the player's side for enemies and chests. One per requester; one search per frame for the
// same question.
class EnemyTargetFinder {
public:
    using Dependencies = engine::TypeList<EnemiesContainer&, LazyPlayer&, engine::FrameLoop&>;
    EnemyTargetFinder(EnemiesContainer& enemiesContainer, LazyPlayer& player, engine::FrameLoop& loop)
        : _enemiesContainer(enemiesContainer), _player(player), _loop(loop) {}

    IPlayer& Player();
    // Null when nothing is in reach. Allocates nothing.
    Unit* TryGetUnitInRangeAtPoint(Faction ownerFaction, const engine::Vector3& point, float range);

private:
    EnemiesContainer& _enemiesContainer;
    LazyPlayer& _player;
    engine::FrameLoop& _loop;
    Unit* _result = nullptr;
    std::int64_t _lastFrameChecked = -1;
    Faction _lastFaction = Faction::Enemy;
    engine::Vector3 _lastPoint{};
    float _lastRange = 0;
};

}  // namespace game
