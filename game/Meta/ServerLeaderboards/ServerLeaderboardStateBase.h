#pragma once

#include <string_view>

#include "engine/core/Guid.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Meta/ServerLeaderboards/LeaderboardStateBase.h"

namespace game {

// The saved part of a server leaderboard: the group the player was last placed in and the chapter tier
// of that moment. `ClaimedGroupId` is the finished group whose prize was granted here: when the server
// did not learn of the claim, the next check reports it claimed again instead of granting it twice.
class ServerLeaderboardStateBase : public LeaderboardStateBase {
public:
    engine::Guid GroupId;
    PartTier GroupLeague = PartTier::Tier1;
    engine::Guid ClaimedGroupId;

    template <class V>
    void Visit(V& v) {
        LeaderboardStateBase::Visit(v);
        v("GroupId", GroupId);
        v("GroupLeague", GroupLeague);
        v("ClaimedGroupId", ClaimedGroupId);
    }
};

class ByTierFollowersServerLeaderboardState final : public ServerLeaderboardStateBase {
public:
    static constexpr std::string_view TypeName = "Meta.Leaderboards.ByTierFollowersServerLeaderboardState";
};

class GlobalFollowersServerLeaderboardState final : public ServerLeaderboardStateBase {
public:
    static constexpr std::string_view TypeName = "Meta.Leaderboards.GlobalFollowersServerLeaderboardState";
};

class ByTierMightServerLeaderboardState final : public ServerLeaderboardStateBase {
public:
    static constexpr std::string_view TypeName = "Meta.Leaderboards.ByTierMightServerLeaderboardState";
};

class GlobalMightServerLeaderboardState final : public ServerLeaderboardStateBase {
public:
    static constexpr std::string_view TypeName = "Meta.Leaderboards.GlobalMightServerLeaderboardState";
};

}  // namespace game
