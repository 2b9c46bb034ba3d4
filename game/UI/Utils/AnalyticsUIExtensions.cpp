/*
 * Forwards the screens' events to the analytics provider and picks the network for each: window
 * openings and free-form events go to Tenjin, the two purchase events to Firebase. Both purchase
 * methods first strip the publisher prefix from the product id.
 */
#include "game/UI/Utils/AnalyticsUIExtensions.h"

#include "engine/core/Log.h"
#include "game/Core/Analytics/Abstractions/IAnalyticsProvider.h"
#include "game/Levels/Statistic/ILevelPassStatistic.h"

namespace game {
namespace {

constexpr std::string_view PublisherPrefix = "pelicanforge.";

}  // namespace

// Both services are kept as references, so they must outlive this object.
AnalyticsUIExtensions::AnalyticsUIExtensions(IAnalyticsProvider& analyticsProvider,
                                             ILevelPassStatistic& levelPassStatistic)
    : _analyticsProvider(analyticsProvider), _levelPassStatistic(levelPassStatistic) {}

// Removes the prefix wherever it occurs, not just at the start. Writing P for the prefix,
// "PgemsPbig" gives "gemsbig"; an empty id gives an empty string.
std::string AnalyticsUIExtensions::WithoutPublisherPrefix(std::string_view productId) {
    std::string result;
    // The result is never longer than the input, so one reservation is enough.
    result.reserve(productId.size());
    while (!productId.empty()) {
        if (productId.starts_with(PublisherPrefix)) {
            productId.remove_prefix(PublisherPrefix.size());
            // Tests again before copying a character, so prefixes standing back to back are all
            // dropped.
            continue;
        }
        result += productId.front();
        productId.remove_prefix(1);
    }
    return result;
}

void AnalyticsUIExtensions::TrackWindowOpened(std::string_view windowName) {
    _analyticsProvider.TrackEvent("WindowOpened", {{"WindowName", std::string(windowName)}},
                                  AnalyticsNetworkType::Tenjin);
}

void AnalyticsUIExtensions::TrackEvent(std::string_view name, const AnalyticsParameters& parameters) {
    _analyticsProvider.TrackEvent(name, parameters, AnalyticsNetworkType::Tenjin);
}

void AnalyticsUIExtensions::TrackPurchasePopUp(std::string_view purchaseInAppId) {
    // With P for the prefix, the id "Pgems" is sent as "gems_popup".
    _analyticsProvider.TrackEvent("popup_purchase_offer",
                                  {{"popup_name", WithoutPublisherPrefix(purchaseInAppId) + "_popup"}},
                                  AnalyticsNetworkType::Firebase);
}

void AnalyticsUIExtensions::TrackPurchaseSourceEvent(std::string_view productInAppId,
                                                     const std::optional<std::string>& purchaseSource) {
    // Only a missing source is refused; a source that is present but empty is still sent.
    if (!purchaseSource) {
        engine::Log::Error("Could not log purchase source");
        return;
    }
    // The wave count is read at the moment of sending and lowered by one, so a count of 8 is
    // reported as max_wave 7.
    _analyticsProvider.TrackEvent("purchase_source",
                                  {{"product", WithoutPublisherPrefix(productInAppId)},
                                   {"source", *purchaseSource},
                                   {"max_wave", _levelPassStatistic.WavesCount(LevelMode::Main) - 1}},
                                  AnalyticsNetworkType::Firebase);
}

// Zero counts are written too, which keeps three parts in a fixed order: (3, 0, 1) gives
// "common_3,uncommon_0,rare_1".
std::string AnalyticsUIExtensions::GetCardRarityString(int common, int uncommon, int rare) {
    return "common_" + std::to_string(common) + ",uncommon_" + std::to_string(uncommon) + ",rare_" +
           std::to_string(rare);
}

}  // namespace game
