/*
 * Ties the shared might board to the saved record GlobalMightServerLeaderboardState and gives it
 * its names. The unlock check, the delayed sending of might and the season's polling all run in
 * the base classes, which call back into the overrides here.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/Meta/ServerLeaderboards/MightServerLeaderboardModule.h"

#include "game/Meta/ServerLeaderboards/ServerLeaderboardStateBase.h"

namespace game {

// The might board among all players.
class GlobalMightServerLeaderboardModule final
    : public MightServerLeaderboardModule<GlobalMightServerLeaderboardState> {
public:
    static constexpr std::string_view ConfigId = "GlobalMightLeaderboardClientConfig";

    // The base validates config during construction and throws InvalidOperationException on a bad
    // interval or delay, so no board runs with one. It keeps config by reference: the asset must
    // outlive the module.
    GlobalMightServerLeaderboardModule(LazyState<GlobalMightServerLeaderboardState>& state,
                                       const MightLeaderboardClientConfig& config,
                                       ServerLeaderboardServices& services, const SpriteMap& spriteMap,
                                       ILocksResolver& locksResolver, MightService& mightService,
                                       engine::ISubscriber<MightChangedEvent>& mightSubscriber)
        : MightServerLeaderboardModule(state, config, services, spriteMap, locksResolver, mightService,
                                       mightSubscriber, "game::GlobalMightServerLeaderboardModule") {}

    // Also names the board in the log, as in League()'s warning.
    std::string_view Type() const override { return "MightGlobal"; }
    std::string_view AnalyticsEventName() const override { return "MightLeaderboardStatus"; }
    void AddAnalyticsParams(AnalyticsParameters& parameters) override {
        parameters.AddCopy("LeaderboardType", std::string("World"));
    }
};

}  // namespace game
