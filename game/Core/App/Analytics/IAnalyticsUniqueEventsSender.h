#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Core/App/Analytics/AnalyticsNetworkType.h"

namespace game {

class IPreferencesProvider;

// A real-money shop payment as the once-only purchase events see it: its store product id and its
// shop id.
struct RealPaymentIds {
    std::string InAppId;
    std::string Id;
};

// The once-only events of an analytics network, each sent at most once per installation: their sent
// flags are integers (1 = sent) in the preferences under keys ending in the network's type name. A
// network supplies Type, LogEventWithNoParams and its preferences; everything else is shared here.
class IAnalyticsUniqueEventsSender {
public:
    static constexpr std::array<int, 5> TrackedAdCount{3, 15, 30, 40, 75};
    // Store product id and short name, in this order.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> TrackedProducts{{
        {"pelicanforge.special_offer_1", "special_offer_1"},
        {"pelicanforge.no_ads_pass_all_20", "no_ads"},
        {"pelicanforge.speedy_pass_short_10", "speedy_week"},
        {"pelicanforge.speedy_pass_forever_30", "speedy_month"},
    }};
    static constexpr std::string_view SegmentKey = "CMPEvenSent";
    static constexpr std::string_view ApplovinCMPKey = "applovin_cpm_segment_";
    static constexpr std::string_view FirstPurchaseKeyNew = "first_purchase_new";
    static constexpr std::string_view FirstOpenKey = "custom_first_open";
    static constexpr std::string_view FirstPurchaseProductKey = "first_purch_";
    static constexpr std::string_view CumulativeAdsWatchedKey = "CumulativeAdsWatched";

    virtual ~IAnalyticsUniqueEventsSender() = default;

    virtual void TryLogSegmentationEvent(double revenue);
    virtual void TryLogAdWatchedCountEvent();
    // `productId`: the store id of the product bought.
    virtual void TryLogFirstPurchaseEvent(std::string_view productId);
    // Whether the event was sent; a flag is stored only for a sent event, so an event refused while the
    // network is not ready is sent by a later attempt.
    virtual bool LogEventWithNoParams(std::string_view eventName) = 0;
    // The revenue segment of one ad, by lower bounds (a bound starts its segment).
    virtual std::string GetSegmentKey(double revenue) const;
    virtual void TryRestoreFirstPurchaseState(bool hasPastPurchases);
    // Whether it was sent.
    virtual bool LogFirstOpenEvent();
    // Whether the network has settled whether it can send (false while it is starting).
    virtual bool ReadyToSend() const { return true; }
    virtual void TryRestoreFirstProductPurchaseState(std::span<const std::string> purchasedProducts,
                                                     std::span<const RealPaymentIds> products);
    virtual void TryLogFirstProductPurchaseEvent(std::string_view productId);
    virtual void LogUniquePurchase(std::string_view productId, std::string_view key);

    virtual AnalyticsNetworkType Type() const = 0;

    // Whether the flag under `key` is 0 or absent.
    static bool ShouldSendEvent(const IPreferencesProvider& preferences, std::string_view key);
    static void MarkEventSent(IPreferencesProvider& preferences, std::string_view key);

protected:
    virtual IPreferencesProvider& Preferences() = 0;

private:
    // `key` followed by the member name of the network's type.
    std::string NetworkKey(std::string_view key) const;
};

}  // namespace game
