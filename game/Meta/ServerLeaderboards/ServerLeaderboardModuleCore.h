#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/core/IDisposable.h"
#include "engine/messaging/EventChannel.h"
#include "engine/messaging/Subscription.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Core/App/Time/ITimeLimited.h"
#include "game/Core/VantorServerShared/Guid.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardGroupDataShared.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/LeaderboardPrizesShared.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardServices.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardStateBase.h"

namespace game {

// The behaviour of every leaderboard whose groups live on the game server, apart from its record type:
// the player's group is fetched after sign-in and polled every UpdateInterval seconds while its season
// runs; at a new group the period starts over and the start score is sent; once the season has ended,
// the finished season's place and prize are held until the rewards window has granted them and the
// claim has been reported. Every operation runs on the main thread; operations that start a task
// without awaiting it only log its failure.
class ServerLeaderboardModuleCore : public ILeaderboardModule,
                                    public IResettablePublisher,
                                    public ITimeLimited,
                                    public IAfterAuthStartable,
                                    public engine::IDisposable {
public:
    // The first wait after a failed poll of a try-update, in seconds; each further failure doubles it,
    // up to UpdateInterval.
    static constexpr double FirstRetryDelay = 0.25;

    ~ServerLeaderboardModuleCore() override;

    // The type key sent with every server call.
    virtual std::string_view Type() const = 0;
    virtual std::string_view AnalyticsEventName() const = 0;

    void Start() override;
    void UpdateState() override;
    virtual engine::Task<void> EnableLeaderboard();
    virtual engine::Task<void> DisableLeaderboard();
    virtual void OnPause(bool paused);
    LeaderboardState GetState() override;
    bool IsLeaderboardAvailable() override { return true; }
    virtual void AddAnalyticsParams(AnalyticsParameters& parameters) { (void)parameters; }
    virtual std::int64_t GetStartPlayerPoints() { return 0; }
    void Dispose() override;

    // One poll; true when it reached a result.
    engine::Task<bool> UpdateState(engine::CancellationToken token);
    bool WasGroupChanged(const std::optional<LeaderboardGroupDataShared>& group);
    engine::Task<void> ProcessNewGroup(std::optional<LeaderboardGroupDataShared> group);
    engine::Task<void> ProcessSameGroup(std::optional<LeaderboardGroupDataShared> group);
    engine::Task<bool> UpdateLeaderboardPrizes(Guid groupId);
    engine::Task<bool> UpdateNextLeaderboardStartTime();
    // Polls until a poll succeeds or `token` is cancelled; failures wait longer each time and not at all
    // while the app is paused.
    engine::Task<void> TryUpdate(engine::CancellationToken token);

    // Saves the score locally and submits it whole, on the request token.
    engine::Task<void> SetPlayerScore(float score);
    // The same on a token of the caller's (a send that a pause must not cancel).
    engine::Task<void> SetPlayerScore(float score, engine::CancellationToken token);
    void Reset() override;
    engine::Task<void> ResetAsync();
    engine::Task<bool> CheckUnclaimedRewards(engine::CancellationToken token);
    void MarkRewardsClaimed() override;
    engine::Task<bool> MarkRewardsClaimedAsync();

    Event<std::int32_t>& OnPlayerPlaceUpdated() override { return _onPlayerPlaceUpdated; }
    engine::Subscription OnReset(std::function<void()> handler) override;
    const std::optional<LeaderboardMemberPlaceData>& PlayerPlaceAtPreviousLeaderboard() const override {
        return _playerPlaceAtPreviousLeaderboard;
    }
    const ILeaderboardConfig& LeaderboardConfig() const override { return _config; }
    const std::vector<LeaderboardMemberWrapper>& GetPlacesList() override;
    std::optional<LeaderboardMemberWrapper> GetPlayerPlaceData() override;
    engine::TimeSpan GetTimeUntilEndOfLeaderboard() override;
    engine::TimeSpan GetTimeUntilCompletedEndOfLeaderboard() override {
        return GetTimeUntilEndOfLeaderboard();
    }
    engine::TimeSpan GetTimeUntilEndOfLeaderboardCooldown() override;
    engine::TimeSpan GetRemainingTime() override { return GetTimeUntilEndOfLeaderboard(); }
    engine::TimeSpan GetTimeUntilStart() override { return GetTimeUntilEndOfLeaderboardCooldown(); }
    bool WasOpenedInThisPeriod() override { return BoardState().wasOpenedInThisPeriod; }
    // How many periods the board has started; raised before its reset is announced.
    std::int32_t PeriodCount() { return BoardState().periodCount; }
    void MarkAsOpenedInThisPeriod() override;
    void SendAnalytics() override;
    bool IsSeasonFinished() override { return _playerPlaceAtPreviousLeaderboard.has_value(); }
    std::optional<LeaderboardPrizeWrapper> GetPrizeWinningPlace(std::int32_t place) override;
    bool HasRewards() override { return GetPrizeWinningPlace(1).has_value(); }
    // The saved league; an unknown saved value reads as Tier1, with one warning.
    PartTier League();

    const std::optional<LeaderboardGroupDataShared>& GroupData() const { return _groupData; }
    bool IsActive() const { return _isActive; }
    bool ShouldCheckUnclaimedRewards() const { return _shouldCheckUnclaimedRewards; }
    bool HasLoop() const { return _loopCts.has_value(); }

    static engine::Guid ToSaved(const Guid& id);
    static Guid ToWire(const engine::Guid& id);

protected:
    ServerLeaderboardModuleCore(const ILeaderboardClientConfig& config, ServerLeaderboardServices& services,
                                const SpriteMap& spriteMap);

    virtual ServerLeaderboardStateBase& BoardState() = 0;
    engine::DateTime Now() const;
    // The module's lifetime: cancelled by disposal, after which a resumed task touches nothing.
    engine::CancellationToken ModuleToken() const { return _moduleCts.Token(); }
    engine::CancellationToken RequestToken() const { return _requestCts.Token(); }

    const ILeaderboardClientConfig& _config;
    ServerLeaderboardServices& _services;
    const SpriteMap& _spriteMap;

private:
    struct ResetRaised {};

    engine::Task<void> PollingLoop(engine::CancellationToken loopToken);
    // The id under which a season result is known: the result's own, else the saved group's.
    engine::Guid ResultKey(const Guid& resultGroupId);
    void SetChanged() { BoardState().SetChanged(); }

    std::map<engine::Guid, std::optional<LeaderboardPrizesShared>> _cachedRewards;
    engine::CancellationTokenSource _moduleCts;
    bool _isActive = false;
    engine::DateTime _nextStartTime = engine::DateTime::MinValue;
    bool _shouldCheckUnclaimedRewards = true;
    engine::CancellationTokenSource _requestCts;
    std::optional<engine::CancellationTokenSource> _loopCts;
    std::optional<LeaderboardGroupDataShared> _groupData;
    std::optional<LeaderboardMemberPlaceData> _playerPlaceAtPreviousLeaderboard;
    engine::Guid _pendingResultKey;
    Event<std::int32_t> _onPlayerPlaceUpdated;
    engine::EventChannel<ResetRaised> _onReset;
    engine::Subscription _pauseSubscription;
    std::vector<LeaderboardMemberWrapper> _places;
    AnalyticsParameters _analyticsParameters;
    bool _warnedLeague = false;
    bool _disposed = false;
};

}  // namespace game
