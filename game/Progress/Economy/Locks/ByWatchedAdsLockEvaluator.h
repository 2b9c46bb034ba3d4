#pragma once

namespace game {

class IAdWatchCount;
class ByWatchedAdsLock;

// Open once the player has watched the lock's number of rewarded ads in all.
struct ByWatchedAdsLockEvaluator {
    static bool IsUnlocked(IAdWatchCount& advertisementManager, const ByWatchedAdsLock& lock);
};

}  // namespace game
