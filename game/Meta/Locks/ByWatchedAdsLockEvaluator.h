#pragma once

namespace game {

class AdvertisementManager;
class ByWatchedAdsLock;

// Open once the player has watched the lock's number of rewarded ads in all.
struct ByWatchedAdsLockEvaluator {
    static bool IsUnlocked(AdvertisementManager& advertisementManager, const ByWatchedAdsLock& lock);
};

}  // namespace game
