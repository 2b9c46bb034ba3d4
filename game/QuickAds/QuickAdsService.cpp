/*
 * Limits how often ad variants are offered, using watch counts kept in the state. Filtering looks
 * up each variant's count by a combined key, watching raises a count, and a reset clears them all.
 */
#include "game/QuickAds/QuickAdsService.h"

#include "engine/core/Log.h"
#include "game/Data/Idle/QuickAds/QuickAdVariant.h"
#include "game/Data/Idle/QuickAds/QuickAdsConfig.h"

namespace game {

QuickAdsService::QuickAdsService(LazyState<QuickAdsState>& state)
    : MetaModuleBase(state, "QuickAdsService") {}

std::vector<const QuickAdVariant*> QuickAdsService::GetAvailableVariantsByDailyLimit(
    const QuickAdEntry& quickAd) {
    std::vector<const QuickAdVariant*> available;
    const std::map<std::string, std::int32_t>& counts = State().WatchCount;
    for (const DefinitionRef<QuickAdVariant>& reference : quickAd.Variants) {
        const QuickAdVariant* variant = reference.TryGet();
        if (!variant) continue;
        const auto found = counts.find(Key(quickAd, *variant));
        // With a limit of 3, a count of 2 still passes and a count of 3 does not.
        if (found == counts.end() || found->second < variant->LimitPerDay) available.push_back(variant);
    }
    return available;
}

// The id must be the string Key() builds, or the filter will not find this count. A first watch
// starts from 0 and stores 1.
void QuickAdsService::IncreaseDayRuns(const std::string& id) {
    ++State().WatchCount[id];
}

void QuickAdsService::Reset() {
    State().WatchCount.clear();
}

std::string QuickAdsService::Key(const QuickAdEntry& quickAd, const QuickAdVariant& variant) {
    return quickAd.Id + "_" + variant.Id();
}

}  // namespace game
