/*
 * Turns one server answer into the board's current group, prizes and rows. UpdateState fetches the
 * group, settles an unclaimed season first, then hands over to ProcessNewGroup or ProcessSameGroup
 * depending on whether the id differs from the saved one. Both store the group in _groupData and
 * refresh _cachedRewards, from which the row and prize getters build their results on demand. Each
 * coroutine copies the module's token before its first wait and tests that copy after it, so a
 * task resumed after disposal leaves without touching members.
 */
#include <utility>

#include "engine/core/Log.h"
#include "game/Meta/ServerLeaderboards/ILeaderboardPlayerSource.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardModuleCore.h"
#include "game/Meta/ServerLeaderboards/SpriteMap.h"
#include "game/Services/Server/ServerManager.h"

// One poll of the server: the group, new or the same, its prizes, its rows.
namespace game {

engine::Task<bool> ServerLeaderboardModuleCore::UpdateState(engine::CancellationToken token) {
    const engine::CancellationToken life = _moduleCts.Token();
    if (life.IsCancellationRequested()) co_return false;
    // Polls stay silent while a finished season awaits its claim.
    if (_playerPlaceAtPreviousLeaderboard) co_return true;
    auto [received, group] = co_await _services.Server.GetCurrentLeaderboardData(
        _services.Player.PlayerInfo(), _services.Player.Grouping(), std::string(Type()), token);
    if (life.IsCancellationRequested() || !received || token.IsCancellationRequested()) co_return false;
    // CheckUnclaimedRewards clears the flag once it has an answer, so later polls skip this. It
    // must run before ProcessNewGroup overwrites the saved GroupId, which ResultKey falls back on
    // to name the finished season.
    if (_shouldCheckUnclaimedRewards && !BoardState().GroupId.IsEmpty()) {
        const bool checkedResult = co_await CheckUnclaimedRewards(token);
        if (life.IsCancellationRequested() || !checkedResult || token.IsCancellationRequested())
            co_return false;
        // Even a different group is treated as the same one here: it is shown, but the saved id
        // stays. After the claim, the next poll sees the difference and starts the new period.
        if (_playerPlaceAtPreviousLeaderboard) {
            co_await ProcessSameGroup(std::move(group));
            co_return true;
        }
    }
    if (!group) UpdateNextLeaderboardStartTime().Forget();
    if (WasGroupChanged(group))
        co_await ProcessNewGroup(std::move(group));
    else
        co_await ProcessSameGroup(std::move(group));
    co_return true;
}

// No group counts as the empty id. With nothing saved and nothing received the answer is false;
// with a saved id and nothing received it is true, and ProcessNewGroup clears the saved id.
bool ServerLeaderboardModuleCore::WasGroupChanged(const std::optional<LeaderboardGroupDataShared>& group) {
    const engine::Guid received = group ? ToSaved(group->GroupId) : engine::Guid();
    return BoardState().GroupId != received;
}

engine::Task<void> ServerLeaderboardModuleCore::ProcessNewGroup(
    std::optional<LeaderboardGroupDataShared> group) {
    const engine::CancellationToken life = _moduleCts.Token();
    // The old group's id is the cache key, so its prizes are dropped before _groupData is
    // replaced.
    if (_groupData) _cachedRewards.erase(ToSaved(_groupData->GroupId));
    _groupData = std::move(group);
    ServerLeaderboardStateBase& state = BoardState();
    state.GroupId = _groupData ? ToSaved(_groupData->GroupId) : engine::Guid();
    state.GroupLeague = _groupData ? _services.Player.CurrentTier() : PartTier::Tier1;
    SetChanged();
    // Losing the group ends here: no period starts, no score is sent and no status event goes out.
    if (!_groupData) co_return;
    co_await UpdateLeaderboardPrizes(_groupData->GroupId);
    if (life.IsCancellationRequested()) co_return;
    // _groupData is tested again because another operation may have replaced it during the wait.
    if (!_isActive && _groupData && _groupData->EndTime > Now()) EnableLeaderboard().Forget();
    Reset();
    SendAnalytics();
}

engine::Task<void> ServerLeaderboardModuleCore::ProcessSameGroup(
    std::optional<LeaderboardGroupDataShared> group) {
    const engine::CancellationToken life = _moduleCts.Token();
    if (!group) co_return;
    // Compared before the move below overwrites the old place. With no group in memory yet, the
    // place counts as changed and is announced.
    const bool placeChanged = !_groupData || group->YourPlace != _groupData->YourPlace;
    _groupData = std::move(group);
    co_await UpdateLeaderboardPrizes(_groupData->GroupId);
    if (life.IsCancellationRequested()) co_return;
    if (placeChanged) {
        if (const std::optional<LeaderboardMemberWrapper> row = GetPlayerPlaceData())
            _onPlayerPlaceUpdated.Invoke(row->Place());
    }
    if (!_isActive && _groupData && _groupData->EndTime > Now()) EnableLeaderboard().Forget();
}

// The id is taken by value, so the caller's _groupData may be replaced while the request is under
// way.
engine::Task<bool> ServerLeaderboardModuleCore::UpdateLeaderboardPrizes(Guid groupId) {
    const engine::CancellationToken life = _moduleCts.Token();
    auto [received, prizes] = co_await _services.Server.GetRewardsForGroup(groupId, _requestCts.Token());
    if (life.IsCancellationRequested()) co_return false;
    // An answer without prizes is cached as such, while a failed request keeps the earlier entry.
    // GetPrizeWinningPlace gives nothing for a missing or an empty entry.
    if (received) _cachedRewards[ToSaved(groupId)] = std::move(prizes);
    co_return received;
}

engine::Task<bool> ServerLeaderboardModuleCore::UpdateNextLeaderboardStartTime() {
    const engine::CancellationToken life = _moduleCts.Token();
    auto [received, time] =
        co_await _services.Server.GetTimeOfNextLeaderboard(std::string(Type()), _requestCts.Token());
    if (life.IsCancellationRequested()) co_return false;
    if (received) _nextStartTime = time;
    co_return received;
}

// The returned rows are reused and rewritten by the next call, so a caller that keeps them needs a
// copy.
const std::vector<LeaderboardMemberWrapper>& ServerLeaderboardModuleCore::GetPlacesList() {
    const std::size_t count = _groupData && _groupData->Users ? _groupData->Users->size() : 0;
    if (_places.size() > count) _places.resize(count);
    if (_places.size() < count) _places.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const LeaderboardUserDataShared& user = (*_groupData->Users)[i];
        LeaderboardMemberWrapper& row = _places[i];
        // The place follows the list position: index 0 becomes place 1.
        row.Set(static_cast<std::int32_t>(i + 1), {}, user.IsYou, user.Points,
                _services.Player.GetAvatar(user.Avatar.value_or(std::string())),
                _services.Player.GetFrame(user.Frame.value_or(std::string())));
        LeaderboardMemberWrapper::DisplayNameInto(user.Nickname.value_or(std::string()), row.MutableName());
    }
    return _places;
}

// Built from the group's own place and points, so it works without a user list.
std::optional<LeaderboardMemberWrapper> ServerLeaderboardModuleCore::GetPlayerPlaceData() {
    if (!_groupData) return std::nullopt;
    return LeaderboardMemberWrapper(_groupData->YourPlace, _services.Player.PlayerName(), true,
                                    _groupData->YourPoints, _services.Player.CurrentAvatar(),
                                    _services.Player.CurrentFrame());
}

std::optional<LeaderboardPrizeWrapper> ServerLeaderboardModuleCore::GetPrizeWinningPlace(std::int32_t place) {
    if (!_groupData) return std::nullopt;
    const auto cached = _cachedRewards.find(ToSaved(_groupData->GroupId));
    if (cached == _cachedRewards.end() || !cached->second) return std::nullopt;
    const LeaderboardPlaceShared* range = cached->second->GetRewardForPlace(place);
    if (!range) return std::nullopt;
    return LeaderboardPrizeWrapper(std::string(Type()), League(), place, range->Rewards,
                                   _spriteMap[range->Icon.value_or(std::string())], _services.Definitions,
                                   _config.MaxRewardCount());
}

}  // namespace game
