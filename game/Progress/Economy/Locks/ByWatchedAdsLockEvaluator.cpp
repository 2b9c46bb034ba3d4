/*
 * Compares the cumulative ad count with the lock's AdsCount, inclusively: for an AdsCount of 3,
 * two ads stay locked and three open it.
 */
#include "game/Progress/Economy/Locks/ByWatchedAdsLockEvaluator.h"

#include "game/Core/App/Advertisement/IAdWatchCount.h"
#include "game/Data/Locks/MonetizationLocks.h"

namespace game {

bool ByWatchedAdsLockEvaluator::IsUnlocked(IAdWatchCount& advertisementManager,
                                           const ByWatchedAdsLock& lock) {
    return advertisementManager.CumulativeAdsWatched() >= lock.AdsCount;
}

}  // namespace game
