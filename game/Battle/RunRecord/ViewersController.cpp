/*
 * Keeps a run's viewer total and converts its growth into followers. The constructor draws one
 * multiplier for the whole run and passes the starting followers through AddViewers, which later
 * calls use to grow the same total.
 */
#include "game/Battle/RunRecord/ViewersController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/random/Random.h"
#include "game/Battle/RunRecord/ResourceController/IBattleResourceController.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/FollowersMultiplierConfig.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

ViewersController::ViewersController(GameResourcesModule& gameResourcesModule,
                                     IDefinitionsProvider& definitions,
                                     IBattleResourceController& battleResourceController,
                                     const FollowersMultiplierConfig& config)
    : _battleResourceController(battleResourceController) {
    _followers = &definitions.Get<FollowersResources>();
    _multiplier =
        engine::Random::Range(config.ViewersToFollowersMinMultiplier, config.ViewersToFollowersMaxMultiplier);
    // Must be set before AddViewers, which subtracts it: the first call then sees no growth and
    // grants nothing.
    _followersCountOnStart = gameResourcesModule.FollowersCount();
    AddViewers(static_cast<float>(_followersCountOnStart));
}

void ViewersController::AddViewers(float count) {
    _viewers += count;
    const float nearest = std::nearbyint(_viewers);
    // Snaps sums that miss a whole number by rounding error: 2.9999998 becomes 3, where truncation
    // would report 2. The tiny floor keeps the tolerance above zero at zero viewers.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(_viewers), std::fabs(nearest)),
                                     8 * std::numeric_limits<float>::denorm_min());
    if (std::fabs(_viewers - nearest) < tolerance) _viewers = nearest;
    OnViewersCountChanged.Invoke(static_cast<std::int32_t>(_viewers));
    const auto earned =
        static_cast<std::int32_t>(_multiplier * (_viewers - static_cast<float>(_followersCountOnStart)));
    // Only the part not yet granted is added. With 100 at the start and a multiplier of 0.5, 105
    // viewers earn 2; at 107 the total is 3, so 1 more is added.
    if (earned > _gainedFollowers) {
        _battleResourceController.Add(*_followers, static_cast<float>(earned - _gainedFollowers),
                                      "viewersPerSecond", false, true);
        _gainedFollowers = earned;
    }
}

}  // namespace game
