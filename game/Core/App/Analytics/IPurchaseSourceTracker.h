#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Reports where a real-money purchase was made from ("purchase_source") and the purchase pop-ups the game
// opened by itself, for the shop cells that cannot reach the run's analytics themselves.
class IPurchaseSourceTracker {
public:
    virtual ~IPurchaseSourceTracker() = default;
    // `productInAppId`: the store product id. Without a source nothing is sent and an error is logged.
    virtual void TrackPurchaseSourceEvent(std::string_view productInAppId,
                                          const std::optional<std::string>& purchaseSource) = 0;
    // A purchase pop-up of that store product opened without the player asking.
    virtual void TrackPurchasePopUp(std::string_view purchaseInAppId) = 0;
};

}  // namespace game
