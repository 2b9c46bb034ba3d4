#pragma once

namespace game {

class UiWindowType;

// The windows around a rewarded ad: the notice that no ad is ready and the blocker that takes the taps
// while one plays. Registered by the UI framework, which sits above the advertisement services.
struct AdvertisementWindows {
    const UiWindowType* NoAd = nullptr;
    const UiWindowType* Blocker = nullptr;
};

}  // namespace game
