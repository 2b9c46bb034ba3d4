#pragma once

#include <string>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Battle/QuickAds/QuickAdsState.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Core/App/ResettableModule/IResettable.h"

namespace game {

class QuickAdVariant;
struct QuickAdEntry;

// The daily limits of the quick-ad offers: how often each variant of each offer was claimed today,
// across runs, until the daily reset.
class QuickAdsService final : public MetaModuleBase<QuickAdsState>, public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable>;
    using Dependencies = engine::TypeList<LazyState<QuickAdsState>&>;

    explicit QuickAdsService(LazyState<QuickAdsState>& state);

    // The entry's variants, in configuration order, not yet claimed today as often as their LimitPerDay
    // allows (a variant never claimed today is available whatever its limit).
    std::vector<const QuickAdVariant*> GetAvailableVariantsByDailyLimit(const QuickAdEntry& quickAd);
    // The same into a list the caller keeps, emptied first.
    void GetAvailableVariantsByDailyLimit(const QuickAdEntry& quickAd,
                                          std::vector<const QuickAdVariant*>& available);
    // One more claim under the full key "<offer id>_<variant id>".
    void IncreaseDayRuns(const std::string& id);
    // Forgets every count, those of offers no longer configured included.
    void Reset() override;

    static std::string Key(const QuickAdEntry& quickAd, const QuickAdVariant& variant);

private:
    // Key, written over `key` (its room reused).
    static void KeyInto(const QuickAdEntry& quickAd, const QuickAdVariant& variant, std::string& key);

    // The last key looked up, kept for its room.
    std::string _key;
};

}  // namespace game
