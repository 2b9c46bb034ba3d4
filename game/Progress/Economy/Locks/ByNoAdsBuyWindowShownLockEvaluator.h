#pragma once

namespace game {

class INoAdsBuyWindowHistory;
class ByNoAdsBuyWindowShownLock;

// Open once the no-ads purchase pop-up has been shown.
struct ByNoAdsBuyWindowShownLockEvaluator {
    static bool IsUnlocked(INoAdsBuyWindowHistory& advertisementModule,
                           const ByNoAdsBuyWindowShownLock& lock);
};

}  // namespace game
