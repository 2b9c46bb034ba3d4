/*
 * Turns the server's reward records into rewards the game can grant, dropping bad records one by
 * one so that the others keep their order.
 */
#include "game/Meta/ServerLeaderboards/LeaderboardPrizeWrapper.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace game {

LeaderboardPrizeWrapper::LeaderboardPrizeWrapper(
    std::string leaderboardType, PartTier currentLeague, std::int32_t place,
    const std::optional<std::vector<RewardWrapperShared>>& rewards, engine::SpritePtr icon,
    IDefinitionsProvider& definitionsProvider, std::int32_t maxCount)
    : _leaderboardType(std::move(leaderboardType)),
      _league(currentLeague),
      _place(place),
      _icon(std::move(icon)) {
    // Without a reward list the prize stays valid, with an empty Rewards().
    if (!rewards) return;
    _rewards.reserve(rewards->size());
    for (const RewardWrapperShared& shared : *rewards) {
        std::optional<RewardWrapper> reward = RewardWrapper::TryCreate(shared, definitionsProvider);
        if (!reward) continue;
        // Rewards without a count skip this check. With maxCount 1000000, 1 and 1000000 pass while
        // 0 and 1000001 are refused.
        if (reward->HasCount() && (reward->Count <= 0 || reward->Count > maxCount)) {
            // Reads the member because the leaderboardType parameter has been moved from.
            engine::Log::Error("A prize of the leaderboard " + _leaderboardType + " was refused: count " +
                               std::to_string(reward->Count) + " of " + shared.ResourceId.value_or("") +
                               " is outside 1.." + std::to_string(maxCount));
            continue;
        }
        _rewards.push_back(std::move(*reward));
    }
}

}  // namespace game
