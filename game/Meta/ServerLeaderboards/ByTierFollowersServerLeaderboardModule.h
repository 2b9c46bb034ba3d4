/*
 * Binds the shared followers board to the by-tier state and gives it its names. Score sending,
 * locking and subscriptions all come from the base template; this class adds only the config id,
 * the type, and what analytics reports.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/Meta/ServerLeaderboards/FollowersServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/LeaderboardTypeName.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardStateBase.h"

namespace game {

// The followers board among players of the same tier.
class ByTierFollowersServerLeaderboardModule final
    : public FollowersServerLeaderboardModule<ByTierFollowersServerLeaderboardState> {
public:
    static constexpr std::string_view ConfigId = "ByTierFollowersLeaderboardClientConfig";

    // Passes its dependencies straight on and adds the module name, the one argument the caller
    // does not supply.
    ByTierFollowersServerLeaderboardModule(LazyState<ByTierFollowersServerLeaderboardState>& state,
                                           const FollowersLeaderboardClientConfig& config,
                                           ServerLeaderboardServices& services, const SpriteMap& spriteMap,
                                           ILocksResolver& locksResolver,
                                           engine::ISubscriber<GameResourceCountChanged>& resourceSub,
                                           GameResourcesModule& gameResourcesModule)
        : FollowersServerLeaderboardModule(state, config, services, spriteMap, locksResolver, resourceSub,
                                           gameResourcesModule,
                                           "game::ByTierFollowersServerLeaderboardModule") {}

    // Plain "Followers" is the tier board; the global one answers "FollowersGlobal", so the two
    // stay distinct.
    std::string_view Type() const override { return "Followers"; }
    std::string_view AnalyticsEventName() const override { return "LeaderboardStatus"; }
    // The global followers board sends the same event name, so this parameter tells them apart. It
    // is worked out from the league at the time of the call.
    void AddAnalyticsParams(AnalyticsParameters& parameters) override {
        parameters.AddCopy("LeaderboardType", LeaderboardTypeOf(this->League()));
    }
};

}  // namespace game
