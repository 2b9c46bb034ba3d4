/*
 * Carries a season from its start score to its claimed prize. ResetAsync opens a period, sends the
 * start score through SetPlayerScore and then announces the reset. CheckUnclaimedRewards stores a
 * finished season in _playerPlaceAtPreviousLeaderboard, which silences polling until
 * MarkRewardsClaimedAsync clears it, reports the claim and polls again. _pendingResultKey links
 * the two: the check sets it, and the claim copies it into the saved ClaimedGroupId so that the
 * same season is recognised if the server offers it again.
 */
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardPlayerSource.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardModuleCore.h"
#include "game/Meta/ServerLeaderboards/SpriteMap.h"
#include "game/Services/Server/ServerManager.h"

// The score, the new period, the finished season's result and its claim, the status event.
namespace game {

namespace {

// Places start at 1; a place of 0 would pass the size test and index before the first row. With 12
// rows, place 10 reads index 9 and place 30 gives 0.
float ScoreOfRow(const std::vector<LeaderboardMemberWrapper>& rows, std::size_t place) {
    return rows.size() >= place ? rows[place - 1].Score() : 0.0f;
}

const char* StateName(LeaderboardState state) {
    switch (state) {
        case LeaderboardState::Inactive:
            return "Inactive";
        case LeaderboardState::Completed:
            return "Completed";
        case LeaderboardState::Active:
            return "Active";
    }
    return "Inactive";
}

}  // namespace

engine::Task<void> ServerLeaderboardModuleCore::SetPlayerScore(float score) {
    return SetPlayerScore(score, _requestCts.Token());
}

engine::Task<void> ServerLeaderboardModuleCore::SetPlayerScore(float score, engine::CancellationToken token) {
    const engine::CancellationToken life = _moduleCts.Token();
    if (life.IsCancellationRequested()) co_return;
    // Saved before the send, so a failed request still leaves the new score in the local state.
    BoardState().leaderboard.SetPlayerScore(score, Now());
    SetChanged();
    auto [sent, group] = co_await _services.Server.SetPoints(score, std::string(Type()), token);
    if (life.IsCancellationRequested() || !sent) co_return;
    // An answer without a group keeps the current one. The saved GroupId is left alone, so a group
    // that is new here is still noticed by the next poll.
    if (group) _groupData = std::move(group);
    if (const std::optional<LeaderboardMemberWrapper> row = GetPlayerPlaceData())
        _onPlayerPlaceUpdated.Invoke(row->Place());
}

void ServerLeaderboardModuleCore::Reset() {
    ResetAsync().Forget();
}

engine::Task<void> ServerLeaderboardModuleCore::ResetAsync() {
    const engine::CancellationToken life = _moduleCts.Token();
    ServerLeaderboardStateBase& state = BoardState();
    state.wasOpenedInThisPeriod = false;
    ++state.periodCount;
    SetChanged();
    // A throwing send is logged rather than passed on, so the reset is announced even when the
    // start score did not get through.
    try {
        co_await SetPlayerScore(static_cast<float>(GetStartPlayerPoints()));
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
    if (life.IsCancellationRequested()) co_return;
    _onReset.Publisher().Publish(ResetRaised{});
}

// A result that names group A gives A; one with an empty id gives the saved GroupId, which still
// names the finished group while the check runs before the new group is processed.
engine::Guid ServerLeaderboardModuleCore::ResultKey(const Guid& resultGroupId) {
    return resultGroupId.IsEmpty() ? BoardState().GroupId : ToSaved(resultGroupId);
}

engine::Task<bool> ServerLeaderboardModuleCore::CheckUnclaimedRewards(engine::CancellationToken token) {
    const engine::CancellationToken life = _moduleCts.Token();
    auto [received, result] = co_await _services.Server.GetUnclaimedRewards(std::string(Type()), token);
    if (life.IsCancellationRequested() || !received) co_return false;
    if (!result) {
        _playerPlaceAtPreviousLeaderboard.reset();
    } else if (const engine::Guid key = ResultKey(result->GroupId);
               !key.IsEmpty() && key == BoardState().ClaimedGroupId) {
        // Granted here already, but the server did not learn of the claim: report it again, grant
        // nothing. A failed report is retried by the next poll.
        engine::Log::Warning("The leaderboard " + std::string(Type()) +
                             " reports a season claimed here already; telling the server again");
        const bool marked =
            co_await _services.Server.MarkLeaderboardRewardsClaimed(std::string(Type()), token);
        // Leaving here skips the line that clears _shouldCheckUnclaimedRewards, which is what
        // makes the next poll check again.
        if (life.IsCancellationRequested() || !marked) co_return false;
        _playerPlaceAtPreviousLeaderboard.reset();
    } else {
        // Held until the claim. If it is empty, MarkRewardsClaimedAsync records no claimed group.
        _pendingResultKey = key;
        LeaderboardMemberWrapper row(result->Place, _services.Player.PlayerName(), true, result->Score,
                                     _services.Player.CurrentAvatar(), _services.Player.CurrentFrame());
        std::optional<LeaderboardPrizeWrapper> prize;
        // A season without rewards is still stored, with its place and no prize, so it too waits
        // for MarkRewardsClaimed.
        if (result->Rewards && !result->Rewards->empty()) {
            prize.emplace(std::string(Type()), League(), result->Place, result->Rewards,
                          _spriteMap[result->Icon.value_or(std::string())], _services.Definitions,
                          _config.MaxRewardCount());
        }
        _playerPlaceAtPreviousLeaderboard = LeaderboardMemberPlaceData{std::move(row), std::move(prize)};
    }
    // Reached after any settled answer: no result, a repeated claim that was reported, or a newly
    // stored season.
    _shouldCheckUnclaimedRewards = false;
    co_return true;
}

void ServerLeaderboardModuleCore::MarkRewardsClaimed() {
    MarkRewardsClaimedAsync().Forget();
}

engine::Task<bool> ServerLeaderboardModuleCore::MarkRewardsClaimedAsync() {
    const engine::CancellationToken life = _moduleCts.Token();
    const bool hadResult = _playerPlaceAtPreviousLeaderboard.has_value();
    // Cleared before the first wait, so a second call finds no result and does not write
    // ClaimedGroupId again. hadResult keeps what was there.
    _playerPlaceAtPreviousLeaderboard.reset();
    if (hadResult && !_pendingResultKey.IsEmpty()) {
        // Kept before the report: should it fail, the next launch's check knows the prize was granted.
        BoardState().ClaimedGroupId = _pendingResultKey;
        SetChanged();
    }
    const bool marked =
        co_await _services.Server.MarkLeaderboardRewardsClaimed(std::string(Type()), _requestCts.Token());
    if (life.IsCancellationRequested()) co_return false;
    // Runs on the module's token, so cancelling the request token does not stop the retries. With
    // the result cleared, this poll can move on to the next group.
    if (marked) co_await TryUpdate(_moduleCts.Token());
    co_return marked;
}

void ServerLeaderboardModuleCore::SendAnalytics() {
    const std::vector<LeaderboardMemberWrapper>& rows = GetPlacesList();
    const std::optional<LeaderboardMemberWrapper> player = GetPlayerPlaceData();
    // Without a group there is no place to report, so no event is sent.
    if (!player) return;
    const LeaderboardState state = GetState();
    const engine::TimeSpan span = state == LeaderboardState::Active ? GetTimeUntilEndOfLeaderboard()
                                                                    : GetTimeUntilEndOfLeaderboardCooldown();
    AnalyticsParameters& parameters = _analyticsParameters;
    // The parameter object is a member reused by each event, so the previous values must go first.
    parameters.Clear();
    parameters.AddCopy("Place", player->Place());
    parameters.AddCopy("Score", player->Score());
    parameters.AddCopy("Place1Score", ScoreOfRow(rows, 1));
    parameters.AddCopy("Place2Score", ScoreOfRow(rows, 2));
    parameters.AddCopy("Place3Score", ScoreOfRow(rows, 3));
    parameters.AddCopy("Place10Score", ScoreOfRow(rows, 10));
    parameters.AddCopy("Place30Score", ScoreOfRow(rows, 30));
    parameters.AddCopy("LeaderboardNumber", BoardState().periodCount);
    parameters.AddCopy("Status", AnalyticsEnum{StateName(state)});
    // Whole hours, with the rest cut off: 90 minutes gives 1 and 59 minutes gives 0.
    parameters.AddCopy("EndTime", static_cast<std::int32_t>(span.Ticks() / engine::TimeSpan::TicksPerHour));
    AddAnalyticsParams(parameters);
    _services.Analytics.TrackEvent(AnalyticsEventName(), parameters, AnalyticsNetworkType::DefaultNetworks);
}

}  // namespace game
