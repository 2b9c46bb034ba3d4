#include "game/Meta/Locks/ByNoAdsBuyWindowShownLockEvaluator.h"

#include "game/Core/Advertisement/AdvertisementModule.h"
#include "game/Data/Locks/MonetizationLocks.h"

namespace game {

bool ByNoAdsBuyWindowShownLockEvaluator::IsUnlocked(AdvertisementModule& advertisementModule,
                                                    const ByNoAdsBuyWindowShownLock&) {
    return advertisementModule.HasEverShownNoAdsBuyWindow();
}

}  // namespace game
