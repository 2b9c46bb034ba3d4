/*
 * Decides whether a network's one-time events still have to go out, from integer flags and an ad
 * counter in the preferences. Flagged events follow one path: build the network's key, stop if the
 * flag is set, log, and store the flag only when logging returned true. The restore methods set
 * the same flags without logging, so purchases already made do not raise these events later.
 * First-open, unique-purchase and ad-count events neither read nor write a flag here.
 */
#include "game/Core/App/Analytics/IAnalyticsUniqueEventsSender.h"

#include <algorithm>

#include "game/Core/App/Preferences/IPreferencesProvider.h"

namespace game {
namespace {

// The text becomes the end of stored preference keys, so changing one hides the flags already
// saved under it. Types without a case share the ending "None".
std::string_view NetworkTypeName(AnalyticsNetworkType type) {
    switch (type) {
        case AnalyticsNetworkType::Tenjin:
            return "Tenjin";
        case AnalyticsNetworkType::Firebase:
            return "Firebase";
        case AnalyticsNetworkType::Editor:
            return "Editor";
        default:
            return "None";
    }
}

std::string Concat(std::string_view a, std::string_view b) {
    std::string text(a);
    text += b;
    return text;
}

}  // namespace

bool IAnalyticsUniqueEventsSender::ShouldSendEvent(const IPreferencesProvider& preferences,
                                                   std::string_view key) {
    return preferences.Read<int>(key, 0) == 0;
}

void IAnalyticsUniqueEventsSender::MarkEventSent(IPreferencesProvider& preferences, std::string_view key) {
    preferences.Write<int>(key, 1);
}

std::string IAnalyticsUniqueEventsSender::NetworkKey(std::string_view key) const {
    return Concat(key, NetworkTypeName(Type()));
}

bool IAnalyticsUniqueEventsSender::LogFirstOpenEvent() {
    return LogEventWithNoParams(FirstOpenKey);
}

void IAnalyticsUniqueEventsSender::LogUniquePurchase(std::string_view, std::string_view key) {
    LogEventWithNoParams(key);
}

void IAnalyticsUniqueEventsSender::TryLogFirstPurchaseEvent(std::string_view) {
    // The network's name goes into the preference key only; the event itself is logged under the
    // bare name.
    const std::string key = NetworkKey(FirstPurchaseKeyNew);
    if (!ShouldSendEvent(Preferences(), key)) return;
    if (LogEventWithNoParams(FirstPurchaseKeyNew)) MarkEventSent(Preferences(), key);
}

void IAnalyticsUniqueEventsSender::TryLogFirstProductPurchaseEvent(std::string_view productId) {
    // Matching is by store id, but the event and its flag use the short name:
    // "pelicanforge.no_ads_pass_all_20" logs "first_purch_no_ads", flagged on Firebase as
    // "first_purch_no_adsFirebase".
    const auto tracked = std::find_if(TrackedProducts.begin(), TrackedProducts.end(),
                                      [productId](const auto& entry) { return entry.first == productId; });
    if (tracked == TrackedProducts.end()) return;
    const std::string eventName = Concat(FirstPurchaseProductKey, tracked->second);
    const std::string key = NetworkKey(eventName);
    if (Preferences().Read<int>(key, 0) == 1) return;
    if (LogEventWithNoParams(eventName)) MarkEventSent(Preferences(), key);
}

void IAnalyticsUniqueEventsSender::TryRestoreFirstPurchaseState(bool hasPastPurchases) {
    const std::string key = NetworkKey(FirstPurchaseKeyNew);
    if (Preferences().Read<int>(key, 0) == 1) return;
    if (Preferences().Read<int>(NetworkKey(FirstPurchaseProductKey), 0) == 1 || hasPastPurchases)
        MarkEventSent(Preferences(), key);
}

void IAnalyticsUniqueEventsSender::TryRestoreFirstProductPurchaseState(
    std::span<const std::string> purchasedProducts, std::span<const RealPaymentIds> products) {
    for (const auto& [storeId, shortName] : TrackedProducts) {
        const std::string key = NetworkKey(Concat(FirstPurchaseProductKey, shortName));
        if (Preferences().Read<int>(key, 0) == 1) continue;
        // Two ids are bridged here: the tracked store id finds the payment, and the payment's shop
        // id is then looked for in `purchasedProducts`.
        const auto payment =
            std::find_if(products.begin(), products.end(),
                         [id = storeId](const RealPaymentIds& p) { return p.InAppId == id; });
        if (payment == products.end()) continue;
        if (std::find(purchasedProducts.begin(), purchasedProducts.end(), payment->Id) !=
            purchasedProducts.end())
            MarkEventSent(Preferences(), key);
    }
}

void IAnalyticsUniqueEventsSender::TryLogAdWatchedCountEvent() {
    // Tests one more than the stored count, without storing it: a stored 14 gives 15 and logs
    // "ad_watched_15", a stored 15 logs nothing.
    const int count = Preferences().Read<int>(CumulativeAdsWatchedKey, 0) + 1;
    if (std::find(TrackedAdCount.begin(), TrackedAdCount.end(), count) != TrackedAdCount.end())
        LogEventWithNoParams("ad_watched_" + std::to_string(count));
}

void IAnalyticsUniqueEventsSender::TryLogSegmentationEvent(double revenue) {
    const std::string key = NetworkKey(SegmentKey);
    if (Preferences().Read<int>(key, 0) != 0 || Preferences().Read<int>(CumulativeAdsWatchedKey, 0) != 1)
        return;
    // The flag's key leaves out the segment, so one sent segment blocks the others. A revenue of
    // 0.012 sends "applovin_cpm_segment_med1".
    if (LogEventWithNoParams(Concat(ApplovinCMPKey, GetSegmentKey(revenue))))
        MarkEventSent(Preferences(), key);
}

std::string IAnalyticsUniqueEventsSender::GetSegmentKey(double revenue) const {
    static constexpr std::array<std::pair<double, std::string_view>, 11> Bounds{{
        {0.003, "low2"},
        {0.006, "low3"},
        {0.01, "med1"},
        {0.02, "med2"},
        {0.03, "med3"},
        {0.05, "high1"},
        {0.07, "high2"},
        {0.1, "high3"},
        {0.15, "huge1"},
        {0.2, "huge2"},
        {0.25, "huge3"},
    }};
    // The last bound reached wins, so the table must stay in ascending order: 0.025 passes 0.02
    // but not 0.03 and gives "med2". Anything below 0.003 keeps "low1".
    std::string_view segment = "low1";
    for (const auto& [bound, name] : Bounds) {
        if (revenue >= bound) segment = name;
    }
    return std::string(segment);
}

}  // namespace game
