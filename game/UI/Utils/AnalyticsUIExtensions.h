#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Core/Analytics/Abstractions/AnalyticsParameters.h"

namespace game {

class IAnalyticsProvider;
class ILevelPassStatistic;

// The analytics events that screens share: window openings, the purchase pop-ups and the purchase
// sources. One per scene scope.
class AnalyticsUIExtensions {
public:
    using Dependencies = engine::TypeList<IAnalyticsProvider&, ILevelPassStatistic&>;

    AnalyticsUIExtensions(IAnalyticsProvider& analyticsProvider, ILevelPassStatistic& levelPassStatistic);

    void TrackWindowOpened(std::string_view windowName);
    void TrackWindowClosed(std::string_view) {}
    void TrackEvent(std::string_view name, const AnalyticsParameters& parameters);
    // `purchaseInAppId`: the store product id.
    void TrackPurchasePopUp(std::string_view purchaseInAppId);
    // `productInAppId`: the store product id of the real-money payment. Without a source nothing is
    // sent and an error is logged.
    void TrackPurchaseSourceEvent(std::string_view productInAppId,
                                  const std::optional<std::string>& purchaseSource);
    // "common_{common},uncommon_{uncommon},rare_{rare}" of the run's applied effect cards.
    static std::string GetCardRarityString(int common, int uncommon, int rare);

    // The store product id without the publisher's prefix.
    static std::string WithoutPublisherPrefix(std::string_view productId);

private:
    IAnalyticsProvider& _analyticsProvider;
    ILevelPassStatistic& _levelPassStatistic;
};

}  // namespace game
