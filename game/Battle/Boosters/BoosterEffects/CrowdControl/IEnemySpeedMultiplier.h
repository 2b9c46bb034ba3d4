#pragma once

namespace game {

// The battle's factor on an enemy's movement, as its move action applies it; an enemy without one moves
// at factor 1.
class IEnemySpeedMultiplier {
public:
    virtual ~IEnemySpeedMultiplier() = default;
    virtual float SpeedMultiplier() const = 0;
};

}  // namespace game
