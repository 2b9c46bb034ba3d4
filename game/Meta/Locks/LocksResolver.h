#pragma once

#include "game/Data/Locks/Lock.h"

namespace game {

// Evaluates unlock conditions. An empty lock is open.
class LocksResolver {
public:
    virtual ~LocksResolver() = default;
    virtual bool IsUnlocked(const Lock* lock) const { return lock == nullptr; }
};

}  // namespace game
