#pragma once

namespace game {

class AdvertisementModule;
class ByNoAdsBuyWindowShownLock;

// Open once the no-ads purchase pop-up has been shown.
struct ByNoAdsBuyWindowShownLockEvaluator {
    static bool IsUnlocked(AdvertisementModule& advertisementModule, const ByNoAdsBuyWindowShownLock& lock);
};

}  // namespace game
