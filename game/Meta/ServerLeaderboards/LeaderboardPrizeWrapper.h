#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardWrapperShared.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Meta/ServerLeaderboards/LeaderboardMemberWrapper.h"

namespace game {

class IDefinitionsProvider;

// A prize as the screens show it.
class ILeaderboardPrize {
public:
    virtual ~ILeaderboardPrize() = default;
    virtual const std::vector<RewardWrapper>& Rewards() const = 0;
    virtual engine::SpritePtr Icon() const = 0;
};

// A prize of the server: its rewards turned into game rewards. A record the game cannot grant (an
// unknown kind or resource, a count of 0 or less, or more than `maxCount`) is logged and left out, so
// the rest of the prize still shows and is granted.
class LeaderboardPrizeWrapper final : public ILeaderboardPrize {
public:
    LeaderboardPrizeWrapper(std::string leaderboardType, PartTier currentLeague, std::int32_t place,
                            const std::optional<std::vector<RewardWrapperShared>>& rewards,
                            engine::SpritePtr icon, IDefinitionsProvider& definitionsProvider,
                            std::int32_t maxCount);

    const std::vector<RewardWrapper>& Rewards() const override { return _rewards; }
    engine::SpritePtr Icon() const override { return _icon; }
    const std::string& LeaderboardType() const { return _leaderboardType; }
    PartTier League() const { return _league; }
    std::int32_t Place() const { return _place; }

private:
    std::string _leaderboardType;
    PartTier _league;
    std::int32_t _place;
    std::vector<RewardWrapper> _rewards;
    engine::SpritePtr _icon;
};

// A finished season's row of the player with its prize (none when the season brought none).
struct LeaderboardMemberPlaceData {
    LeaderboardMemberWrapper MemberData;
    std::optional<LeaderboardPrizeWrapper> Place;
};

}  // namespace game
