#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/Meta/ServerLeaderboards/LeaderboardClientConfig.h"
#include "game/Meta/ServerLeaderboards/LeaderboardMemberWrapper.h"
#include "game/Meta/ServerLeaderboards/LeaderboardPrizeWrapper.h"
#include "game/Meta/ServerLeaderboards/LeaderboardStateBase.h"
#include "game/Utils/Event.h"

namespace game {

// What the leaderboard screens and buttons use of any board.
class ILeaderboardModule {
public:
    virtual ~ILeaderboardModule() = default;

    // Raised with the player's place.
    virtual Event<std::int32_t>& OnPlayerPlaceUpdated() = 0;
    // A finished season's place and prize awaiting its claim; none otherwise.
    virtual const std::optional<LeaderboardMemberPlaceData>& PlayerPlaceAtPreviousLeaderboard() const = 0;
    virtual const ILeaderboardConfig& LeaderboardConfig() const = 0;
    // Asks for fresh data without waiting for it.
    virtual void UpdateState() = 0;
    virtual LeaderboardState GetState() = 0;
    // The rows of the current group in the server's order. The list is the board's own, refilled by every
    // call: a caller must not keep it across calls.
    virtual const std::vector<LeaderboardMemberWrapper>& GetPlacesList() = 0;
    // The player's row; none without a group.
    virtual std::optional<LeaderboardMemberWrapper> GetPlayerPlaceData() = 0;
    virtual engine::TimeSpan GetTimeUntilEndOfLeaderboard() = 0;
    virtual engine::TimeSpan GetTimeUntilCompletedEndOfLeaderboard() = 0;
    virtual engine::TimeSpan GetTimeUntilEndOfLeaderboardCooldown() = 0;
    // The finished season's prize was granted: tells the server, without waiting.
    virtual void MarkRewardsClaimed() = 0;
    virtual bool IsLeaderboardAvailable() = 0;
    virtual bool WasOpenedInThisPeriod() = 0;
    virtual void MarkAsOpenedInThisPeriod() = 0;
    virtual void SendAnalytics() = 0;
    virtual bool IsSeasonFinished() = 0;
    // The prize of a place in the current group; none when there is none or it is not known yet.
    virtual std::optional<LeaderboardPrizeWrapper> GetPrizeWinningPlace(std::int32_t place) = 0;
    virtual bool HasRewards() = 0;
};

}  // namespace game
