/*
 * Answers from the no-ads window history alone; the lock's own data is not read, so these locks
 * all open together.
 */
#include "game/Meta/Locks/ByNoAdsBuyWindowShownLockEvaluator.h"

#include "game/Core/Advertisement/Abstractions/INoAdsBuyWindowHistory.h"
#include "game/Data/Locks/MonetizationLocks.h"

namespace game {

bool ByNoAdsBuyWindowShownLockEvaluator::IsUnlocked(INoAdsBuyWindowHistory& advertisementModule,
                                                    const ByNoAdsBuyWindowShownLock&) {
    return advertisementModule.HasEverShownNoAdsBuyWindow();
}

}  // namespace game
