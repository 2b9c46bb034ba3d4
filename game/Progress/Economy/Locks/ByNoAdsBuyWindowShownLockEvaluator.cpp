/*
 * Answers from the window history alone; the lock holds nothing this test reads, so its parameter
 * is unnamed and only fits the evaluator signature LocksResolver expects.
 */
#include "game/Progress/Economy/Locks/ByNoAdsBuyWindowShownLockEvaluator.h"

#include "game/Core/App/Advertisement/INoAdsBuyWindowHistory.h"
#include "game/Data/Locks/MonetizationLocks.h"

namespace game {

bool ByNoAdsBuyWindowShownLockEvaluator::IsUnlocked(INoAdsBuyWindowHistory& advertisementModule,
                                                    const ByNoAdsBuyWindowShownLock&) {
    return advertisementModule.HasEverShownNoAdsBuyWindow();
}

}  // namespace game
