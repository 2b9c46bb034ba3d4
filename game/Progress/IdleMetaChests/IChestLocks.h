#pragma once

namespace game {

class Lock;

// The unlock conditions the chest features read (the lose-screen chest's); the scene's locks resolver
// answers it.
class IChestLocks {
public:
    virtual ~IChestLocks() = default;
    // True for a missing lock; otherwise whether its condition holds now.
    virtual bool IsUnlocked(const Lock* lock) = 0;
};

}  // namespace game
