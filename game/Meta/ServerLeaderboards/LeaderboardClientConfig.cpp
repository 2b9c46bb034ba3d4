/*
 * Refuses configuration values that would break the timers of the boards.
 */
#include "game/Meta/ServerLeaderboards/LeaderboardClientConfig.h"

#include <cmath>

#include "engine/core/Exceptions.h"

namespace game {

void LeaderboardClientConfig::Validate() const {
    // Negated so that NaN is refused too: NaN <= 0 is false and would pass. An infinite interval
    // would never elapse.
    if (!(updateInterval > 0) || !std::isfinite(updateInterval)) {
        throw engine::InvalidOperationException("Leaderboard config " + AssetName() +
                                                ": UpdateInterval must be a positive number of seconds");
    }
}

void MightLeaderboardClientConfig::Validate() const {
    LeaderboardClientConfig::Validate();
    // Unlike the interval, 0 is allowed here.
    if (!(SendDelay >= 0) || !std::isfinite(SendDelay)) {
        throw engine::InvalidOperationException("Leaderboard config " + AssetName() +
                                                ": SendDelay must not be negative");
    }
}

}  // namespace game
