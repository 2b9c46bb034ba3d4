#pragma once

#include <string>
#include <string_view>

#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Utils/Decimal.h"

namespace game {

// The analytics channel of the game: named events with parameters, sent to the networks a mask
// selects. Main thread only.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    // Play minutes over every session (0 by default, as the operations below do nothing by default).
    virtual int CumulativeMinutes() const { return 0; }
    // Sends the event, with the provider's common parameters added, to every network inside
    // `networks`. `parameters` is left as it was. Throws ArgumentException when it already holds one
    // of the common parameters' names.
    virtual void TrackEvent(std::string_view key, const AnalyticsParameters& parameters,
                            AnalyticsNetworkType networks) = 0;
    virtual std::string GetId() const { return "NA"; }
    // After each successful store purchase of the product with that store id: the once-only purchase
    // events of every network that sends them.
    virtual void TrackPurchase(std::string_view productId) { (void)productId; }
    virtual void TrackYandexPurchase(std::string_view inApp, const Decimal& price, std::string_view orderId) {
        (void)inApp;
        (void)price;
        (void)orderId;
    }
    virtual void TrackAdRevenue(std::string_view platform, std::string_view currency,
                                AnalyticsNetworkType networks) {
        (void)platform;
        (void)currency;
        (void)networks;
    }
    // Sets a user parameter on the networks inside `networks` that take parameters.
    virtual void SetParam(std::string_view key, std::string_view value, AnalyticsNetworkType networks) = 0;
};

}  // namespace game
