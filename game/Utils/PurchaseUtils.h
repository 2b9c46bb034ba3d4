#pragma once

#include <string>

namespace engine {
class Platform;
}

namespace game {

class PurchaseWaitWindow;

// Helpers of the real-money purchase flows: the wait window shown around a purchase, and the
// advertising id for purchase attribution.
class PurchaseUtils {
public:
    // Opens the purchase wait window through the window manager's show-by-type. Flows show it, disable
    // their buy button, await the purchase, then re-enable the button and hide it whatever the outcome.
    template <class TWindowsManager>
    static void ShowPurchaseModalBlocker(TWindowsManager& ui) {
        ui.template Show<PurchaseWaitWindow>();
    }
    // Destroys the purchase wait window through the window manager (nothing happens when it is not open).
    template <class TWindowsManager>
    static void HidePurchaseModalBlocker(TWindowsManager& ui) {
        ui.template Destroy<PurchaseWaitWindow>();
    }

    // The advertising id of the platform's provider; the empty text when there is none, after logging
    // the errors "Failed to get advertising ID" and the platform's message. Never throws.
    static std::string GetAndroidAdvertiserId(engine::Platform& platform);
};

}  // namespace game
