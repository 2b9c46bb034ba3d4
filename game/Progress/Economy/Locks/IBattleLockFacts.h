#pragma once

#include <cstdint>

namespace game {

enum class EnemyTag : std::int32_t;

// The facts of the current battle that unlock conditions read; the battle's scope answers, so the
// locks need not depend on the battle (outside one, the meta scene's empty run answers).
class IBattleLockFacts {
public:
    virtual ~IBattleLockFacts() = default;
    // The enemies the current run has killed.
    virtual std::int32_t KilledEnemies() const = 0;
    // The enabled spawn points of the level carrying `tag` and holding no enemy.
    virtual std::int32_t EmptySpawnPoints(EnemyTag tag) const = 0;
};

}  // namespace game
