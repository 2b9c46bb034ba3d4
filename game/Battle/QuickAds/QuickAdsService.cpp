/*
 * Filters an offer's variants by today's claim counts and records new claims. Lookups and claims
 * meet only in the keys of the WatchCount map, so a claim must be counted under the string that
 * Key builds.
 */
#include "game/Battle/QuickAds/QuickAdsService.h"

#include "engine/core/Log.h"
#include "game/Data/Idle/QuickAds/QuickAdVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdsConfig.h"

namespace game {

QuickAdsService::QuickAdsService(LazyState<QuickAdsState>& state)
    : MetaModuleBase(state, "QuickAdsService") {}

std::vector<const QuickAdVariant*> QuickAdsService::GetAvailableVariantsByDailyLimit(
    const QuickAdEntry& quickAd) {
    std::vector<const QuickAdVariant*> available;
    GetAvailableVariantsByDailyLimit(quickAd, available);
    return available;
}

void QuickAdsService::GetAvailableVariantsByDailyLimit(const QuickAdEntry& quickAd,
                                                       std::vector<const QuickAdVariant*>& available) {
    available.clear();
    const std::map<std::string, std::int32_t>& counts = State().WatchCount;
    for (const DefinitionRef<QuickAdVariant>& reference : quickAd.Variants) {
        const QuickAdVariant* variant = reference.TryGet();
        if (!variant) continue;
        KeyInto(quickAd, *variant, _key);
        const auto found = counts.find(_key);
        // With a LimitPerDay of 3, a count of 2 still passes and a count of 3 does not.
        if (found == counts.end() || found->second < variant->LimitPerDay) available.push_back(variant);
    }
}

void QuickAdsService::IncreaseDayRuns(const std::string& id) {
    // A missing key starts at zero, so the first claim stores 1.
    ++State().WatchCount[id];
}

void QuickAdsService::Reset() {
    State().WatchCount.clear();
}

std::string QuickAdsService::Key(const QuickAdEntry& quickAd, const QuickAdVariant& variant) {
    std::string key;
    KeyInto(quickAd, variant, key);
    return key;
}

// Shared by Key and the lookup so that both spell keys alike: offer "a" with variant "b" gives
// "a_b".
void QuickAdsService::KeyInto(const QuickAdEntry& quickAd, const QuickAdVariant& variant, std::string& key) {
    key.assign(quickAd.Id).append("_").append(variant.Id());
}

}  // namespace game
