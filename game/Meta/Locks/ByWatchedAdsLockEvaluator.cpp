/*
 * Compares the running total of watched ads with the lock's threshold.
 */
#include "game/Meta/Locks/ByWatchedAdsLockEvaluator.h"

#include "game/Core/Advertisement/AdvertisementManager.h"
#include "game/Data/Locks/MonetizationLocks.h"

namespace game {

bool ByWatchedAdsLockEvaluator::IsUnlocked(AdvertisementManager& advertisementManager,
                                           const ByWatchedAdsLock& lock) {
    // Inclusive: with AdsCount 5, 4 ads stay locked and 5 open.
    return advertisementManager.CumulativeAdsWatched() >= lock.AdsCount;
}

}  // namespace game
