#pragma once

#include <vector>

#include "game/Core/Definitions/DefinitionReference.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// The evaluation of unlock conditions as booster effects and the stat upgrades ask for it; the locks
// resolver of the scene scope answers it. Main thread only.
class ILocksResolver {
public:
    virtual ~ILocksResolver() = default;

    // True for a missing lock; otherwise whether its condition holds now.
    virtual bool IsUnlocked(const Lock* lock) = 0;

    // True when every lock of the list is unlocked (an empty list is), testing in order and stopping at
    // the first locked one. A reference that names no linked lock counts as a missing lock.
    bool IsUnlocked(const std::vector<DefinitionReference<Lock>>& locks) {
        for (const DefinitionReference<Lock>& lock : locks) {
            if (!IsUnlocked(lock.Get())) return false;
        }
        return true;
    }
};

}  // namespace game
