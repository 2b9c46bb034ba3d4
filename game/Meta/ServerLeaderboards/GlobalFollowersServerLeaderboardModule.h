/*
 * Binds the shared followers board to the global state and gives it its names. It scores the same
 * balance in the same way as the tier board; what differs is the state type, the config id, the
 * module name and the reported type.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/Meta/ServerLeaderboards/FollowersServerLeaderboardModule.h"

#include "game/Meta/ServerLeaderboards/ServerLeaderboardStateBase.h"

namespace game {

// The followers board among all players.
class GlobalFollowersServerLeaderboardModule final
    : public FollowersServerLeaderboardModule<GlobalFollowersServerLeaderboardState> {
public:
    static constexpr std::string_view ConfigId = "GlobalFollowersLeaderboardClientConfig";

    // The config has the same type as the tier board's, so ConfigId is what names this board's
    // own.
    GlobalFollowersServerLeaderboardModule(LazyState<GlobalFollowersServerLeaderboardState>& state,
                                           const FollowersLeaderboardClientConfig& config,
                                           ServerLeaderboardServices& services, const SpriteMap& spriteMap,
                                           ILocksResolver& locksResolver,
                                           engine::ISubscriber<GameResourceCountChanged>& resourceSub,
                                           GameResourcesModule& gameResourcesModule)
        : FollowersServerLeaderboardModule(state, config, services, spriteMap, locksResolver, resourceSub,
                                           gameResourcesModule,
                                           "game::GlobalFollowersServerLeaderboardModule") {}

    std::string_view Type() const override { return "FollowersGlobal"; }
    // Shared with the tier followers board; the parameter below separates them in analytics.
    std::string_view AnalyticsEventName() const override { return "LeaderboardStatus"; }
    // Always "World": this board does not consult the league, unlike the tier boards.
    void AddAnalyticsParams(AnalyticsParameters& parameters) override {
        parameters.AddCopy("LeaderboardType", std::string("World"));
    }
};

}  // namespace game
