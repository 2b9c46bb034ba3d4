#pragma once

#include <memory>
#include <vector>

#include "game/Data/Locks/Lock.h"

namespace game {

// The evaluation of unlock conditions as booster effects and the stat upgrades ask for it; the scene's
// LocksResolver answers it, tests a fake. Main thread only.
class ILocksResolver {
public:
    virtual ~ILocksResolver() = default;

    // True for a missing lock; otherwise whether its condition holds now.
    virtual bool IsUnlocked(const Lock* lock) = 0;

    // True when every lock of the list is unlocked (an empty list is), testing in order and stopping at
    // the first locked one.
    bool IsUnlocked(const std::vector<std::shared_ptr<Lock>>& locks) {
        for (const std::shared_ptr<Lock>& lock : locks) {
            if (!IsUnlocked(lock.get())) return false;
        }
        return true;
    }
};

}  // namespace game
