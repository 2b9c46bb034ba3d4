#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Meta/BattlePass/FollowersLeaderboardBattlePassConfig.h"
#include "game/Meta/BattlePass/QuestBattlePassModule.h"
#include "game/Meta/ServerLeaderboards/ByTierFollowersServerLeaderboardModule.h"
#include "game/Utils/Event.h"

namespace game {

// The followers pass's record: a quest pass's, the purchase offers its window made today, and the board
// period its season belongs to.
class FollowersLeaderboardBattlePassState final : public QuestBattlePassState {
public:
    static constexpr std::string_view TypeName = "Meta.BattlePass.FollowersLeaderboardBattlePassState";

    std::int32_t BattlePassPurchaseWindowShownCount = 0;
    // The board period of the current season; none before the first season.
    std::optional<std::int32_t> SeasonPeriod;

    template <class V>
    void Visit(V& v) {
        QuestBattlePassState::Visit(v);
        v("BattlePassPurchaseWindowShownCount", BattlePassPurchaseWindowShownCount);
        v("SeasonPeriod", SeasonPeriod);
    }
};

// The point pass of the by-tier followers board: points from its task list, a season per board period
// (started once per period, whether the board's reset or the pass window's time-out comes first), the
// first level's premium reward of the season from the shared override list, and the paid and premium
// lines sold at the followers board's place.
class FollowersLeaderboardBattlePassModule final
    : public QuestBattlePassModule<FollowersLeaderboardBattlePassState, FollowersLeaderboardBattlePassConfig,
                                   ByTierFollowersServerLeaderboardModule> {
public:
    using Interfaces =
        engine::TypeList<IModule, IBattlePassModule, IPointBattlePassModule, IShopPurchaseHandler,
                         ITimeLimited, IResettablePublisher, engine::IDisposable>;
    using Dependencies =
        engine::TypeList<LazyState<FollowersLeaderboardBattlePassState>&, RewardsApplier&,
                         engine::ISubscriber<QuestOrAchievementClaimedEvent>&,
                         const FollowersLeaderboardBattlePassConfig&, ByTierFollowersServerLeaderboardModule&,
                         const GlobalBattlePassConfig&, IAnalyticsProvider&,
                         engine::ISubscriber<DayResetEvent>&>;

    static constexpr std::string_view PassId = "FollowersLeaderboardBattlePass";

    // Throws InvalidOperationException when the override list is empty.
    FollowersLeaderboardBattlePassModule(LazyState<FollowersLeaderboardBattlePassState>& state,
                                         RewardsApplier& rewardsApplier,
                                         engine::ISubscriber<QuestOrAchievementClaimedEvent>& claims,
                                         const FollowersLeaderboardBattlePassConfig& config,
                                         ByTierFollowersServerLeaderboardModule& timeSource,
                                         const GlobalBattlePassConfig& globalConfig,
                                         IAnalyticsProvider& analyticsProvider,
                                         engine::ISubscriber<DayResetEvent>& dayReset);

    const std::string& Id() const override { return _id; }
    // The board's new period: a new season unless this period's season started already.
    void Reset() override;
    // The window saw the season's time run out before the board's reset: the season of the coming period.
    void ResetOnTimeOut();
    void UpdateBattlePassStepData(const IBattlePassStep& step) override;
    // Only the followers board's own items; an item of an unknown place or line is refused naming it.
    using QuestBattlePassModule::Handle;
    ShopPurchaseResult Handle(const IShopData& data) override;
    bool ShouldShowBattlePassPurchaseWindow();
    void MarkBattlePassPurchaseWindowShown();
    void ResetPurchaseWindowShownCount(const DayResetEvent& message);
    void Dispose() override;

    Event<> OnPurchaseWindowShowCountReset;

private:
    void ResetForPeriod(std::int32_t period);

    std::string _id{PassId};
    std::deque<PointBattlePassStep> _overriddenSteps;
    engine::Subscription _dayReset;
};

}  // namespace game
