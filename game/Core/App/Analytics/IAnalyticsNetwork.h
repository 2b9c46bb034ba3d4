#pragma once

#include <string_view>

#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Utils/Decimal.h"

namespace game {

// One analytics network behind the provider. Main thread only.
class IAnalyticsNetwork {
public:
    virtual ~IAnalyticsNetwork() = default;
    virtual AnalyticsNetworkType Type() const = 0;
    // `parameters` already holds the provider's common parameters.
    virtual void TrackEvent(std::string_view key, const AnalyticsParameters& parameters) = 0;
};

// A network that reports ad revenue.
class IADTracker {
public:
    virtual ~IADTracker() = default;
    virtual void TrackAdRevenue(std::string_view platform, std::string_view currency) = 0;
};

// A network that reports purchases paid through the Yandex payment service.
class IYandexPurchaseTracker {
public:
    virtual ~IYandexPurchaseTracker() = default;
    virtual void TrackYandexPurchase(std::string_view inApp, const Decimal& price,
                                     std::string_view orderId) = 0;
};

// A network that takes user parameters.
class IParamHandler {
public:
    virtual ~IParamHandler() = default;
    virtual void SetParam(std::string_view key, std::string_view value) = 0;
};

}  // namespace game
