#pragma once

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"

namespace game {

// One entry of auto play's upgrade list: a stat, or a group of stats.
class IAutoStatUpgrader {
public:
    virtual ~IAutoStatUpgrader() = default;
    // Whether it wants to buy now.
    virtual bool ShouldUpgrade() = 0;
    // Whether it has nothing left to buy; the list drops it then.
    virtual bool ShouldStop() = 0;
    // Waits for the experience of the next level, then buys it. A cancelled token ends the wait.
    virtual engine::Task<void> Upgrade(engine::CancellationToken token) = 0;
};

// An upgrader a group compares with the others by gain per experience point.
class IAutoStatUpgraderByPriority : public virtual IAutoStatUpgrader {
public:
    virtual float Priority() const = 0;
    virtual void UpdatePriority() = 0;
};

}  // namespace game
