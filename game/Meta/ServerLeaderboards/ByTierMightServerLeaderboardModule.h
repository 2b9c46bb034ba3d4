/*
 * Binds the shared might board to the by-tier state and gives it its names. The might service and
 * the might-changed subscriber are handed to the base template, and nothing is stored here.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/Meta/ServerLeaderboards/LeaderboardTypeName.h"
#include "game/Meta/ServerLeaderboards/MightServerLeaderboardModule.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardStateBase.h"

namespace game {

// The might board among players of the same tier.
class ByTierMightServerLeaderboardModule final
    : public MightServerLeaderboardModule<ByTierMightServerLeaderboardState> {
public:
    static constexpr std::string_view ConfigId = "ByTierMightLeaderboardClientConfig";

    // The module name is fixed here, so whoever builds the module supplies only the dependencies.
    ByTierMightServerLeaderboardModule(LazyState<ByTierMightServerLeaderboardState>& state,
                                       const MightLeaderboardClientConfig& config,
                                       ServerLeaderboardServices& services, const SpriteMap& spriteMap,
                                       ILocksResolver& locksResolver, MightService& mightService,
                                       engine::ISubscriber<MightChangedEvent>& mightSubscriber)
        : MightServerLeaderboardModule(state, config, services, spriteMap, locksResolver, mightService,
                                       mightSubscriber, "game::ByTierMightServerLeaderboardModule") {}

    // Unlike the followers tier board, whose type is plain "Followers", this one carries the tier
    // in its type.
    std::string_view Type() const override { return "MightByTier"; }
    // Might has its own event name, apart from the "LeaderboardStatus" that the followers boards
    // share.
    std::string_view AnalyticsEventName() const override { return "MightLeaderboardStatus"; }
    // The league is read on each call, so the reported type follows the current one.
    void AddAnalyticsParams(AnalyticsParameters& parameters) override {
        parameters.AddCopy("LeaderboardType", LeaderboardTypeOf(this->League()));
    }
};

}  // namespace game
