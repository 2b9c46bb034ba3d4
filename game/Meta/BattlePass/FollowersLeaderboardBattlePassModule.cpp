/*
 * Adds the followers board's own rules to the quest pass. Season resets are keyed by a period
 * number kept in the record, so the two reset routes cannot reset one period twice. From the first
 * counted season on, the first level's super reward comes from the global config, and shop items
 * are taken only for this pass's place. A daily counter in the same record limits how often the
 * purchase window is offered.
 */
#include "game/Meta/BattlePass/FollowersLeaderboardBattlePassModule.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Meta/BattlePass/BattlePassShopData.h"

namespace game {

FollowersLeaderboardBattlePassModule::FollowersLeaderboardBattlePassModule(
    LazyState<FollowersLeaderboardBattlePassState>& state, RewardsApplier& rewardsApplier,
    engine::ISubscriber<QuestOrAchievementClaimedEvent>& claims,
    const FollowersLeaderboardBattlePassConfig& config, ByTierFollowersServerLeaderboardModule& timeSource,
    const GlobalBattlePassConfig& globalConfig, IAnalyticsProvider& analyticsProvider,
    engine::ISubscriber<DayResetEvent>& dayReset)
    : QuestBattlePassModule(state, rewardsApplier, claims, config, timeSource, globalConfig,
                            analyticsProvider, "FollowersLeaderboardBattlePassModule") {
    // UpdateBattlePassStepData picks from this list by index and relies on it having an entry.
    if (globalConfig.AdvancedRewardsOverride.empty())
        throw engine::InvalidOperationException(
            "Global battle pass config: AdvancedRewardsOverride needs at least one reward");
    // Done in this constructor's body because virtual calls made from a base constructor would not
    // reach this class's overrides.
    if (State().isInitialized) SetupBattlePass(false);
    _dayReset =
        dayReset.Subscribe([this](const DayResetEvent& message) { ResetPurchaseWindowShownCount(message); });
}

void FollowersLeaderboardBattlePassModule::Reset() {
    ResetForPeriod(_timeLimitSource.PeriodCount());
}

void FollowersLeaderboardBattlePassModule::ResetOnTimeOut() {
    // Names the coming period. With a count of 4 this stores 5, and a later Reset that reads a
    // count of 5 finds it already handled.
    ResetForPeriod(_timeLimitSource.PeriodCount() + 1);
}

void FollowersLeaderboardBattlePassModule::ResetForPeriod(std::int32_t period) {
    if (State().SeasonPeriod == period) return;
    State().SeasonPeriod = period;
    QuestBattlePassModule::Reset();
}

void FollowersLeaderboardBattlePassModule::UpdateBattlePassStepData(const IBattlePassStep& step) {
    const auto& steps = Config().steps;
    const auto* point = dynamic_cast<const PointBattlePassStep*>(&step);
    if (point && !steps.empty() && step.Level() == steps.front().level && State().BpStartCount > 0) {
        const auto& overrides = GetGlobalBattlePassConfig().AdvancedRewardsOverride;
        // The condition above keeps the count at 1 or more, so the index cannot go negative. With
        // three overrides, season 1 uses index 0, season 3 index 2, and season 5 also index 2: the
        // last one repeats.
        const auto index = static_cast<std::size_t>(
            std::min<std::int32_t>(State().BpStartCount, static_cast<std::int32_t>(overrides.size())) - 1);
        // The shared config step stays unchanged. The copy lives in a member because the core
        // holds steps by pointer.
        PointBattlePassStep& copy = _overriddenSteps.emplace_back(*point);
        copy.superBattlePass = overrides[index];
        QuestBattlePassModule::UpdateBattlePassStepData(copy);
        return;
    }
    QuestBattlePassModule::UpdateBattlePassStepData(step);
}

ShopPurchaseResult FollowersLeaderboardBattlePassModule::Handle(const IShopData& data) {
    const auto* pass = dynamic_cast<const BattlePassShopData*>(&data);
    if (!pass) return {};
    const auto place = static_cast<std::int32_t>(pass->BattlePassPlaceType);
    const auto track = static_cast<std::int32_t>(pass->BattlePassType);
    // An enum read from data can hold any number, so both are checked as integers before use. This
    // comes ahead of the place test, so an item of another pass with a bad line is logged here
    // too.
    if (place < 0 || place > 4 || track < 0 || track > 2) {
        engine::Log::Error("Battle pass shop item " + pass->Id() + " names no known place or line (place " +
                           std::to_string(place) + ", line " + std::to_string(track) + ")");
        return {};
    }
    // Another pass's item gives an empty result and changes nothing.
    if (pass->BattlePassPlaceType != BattlePassPlaceType::FollowersLeaderboard) return {};
    return BattlePassModuleCore::Handle(data);
}

bool FollowersLeaderboardBattlePassModule::ShouldShowBattlePassPurchaseWindow() {
    if (State().isBattlePassPurchased || State().isSuperBattlePassPurchased) return false;
    // With a limit of 1 the window is offered at count 0 but not at 1; a limit of 0 turns it off.
    return State().BattlePassPurchaseWindowShownCount < Config().PopupShowCountPerDay;
}

// ShouldShowBattlePassPurchaseWindow does not count by itself, so this must be called for each
// showing or the daily limit never takes effect.
void FollowersLeaderboardBattlePassModule::MarkBattlePassPurchaseWindowShown() {
    ++State().BattlePassPurchaseWindowShownCount;
    State().SetChanged();
}

void FollowersLeaderboardBattlePassModule::ResetPurchaseWindowShownCount(const DayResetEvent&) {
    State().BattlePassPurchaseWindowShownCount = 0;
    State().SetChanged();
    // Raised after the count is zeroed, so listeners that ask again see the new day's allowance.
    OnPurchaseWindowShowCountReset.Invoke();
}

void FollowersLeaderboardBattlePassModule::Dispose() {
    QuestBattlePassModule::Dispose();
    // The handler captures `this`, so the subscription must end before the module is destroyed.
    _dayReset.Dispose();
}

}  // namespace game
