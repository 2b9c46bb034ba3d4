#pragma once

#include <string>
#include <string_view>

#include "game/Core/VantorServerShared/Leaderboards/Data/PlayerInfoShared.h"
#include "game/Core/VantorServerShared/Leaderboards/GroupingParams.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

struct AvatarDefinition;
struct FrameDefinition;

// What the server leaderboards read of the player: how they are shown, by what they are grouped, and the
// pictures of avatar and frame ids.
class ILeaderboardPlayerSource {
public:
    virtual ~ILeaderboardPlayerSource() = default;
    virtual std::string PlayerName() = 0;
    // The name with the ids of the current avatar and frame.
    virtual PlayerInfoShared PlayerInfo() = 0;
    // The main mode's current tier number and its waves count.
    virtual GroupingParams Grouping() = 0;
    // The main mode's current chapter tier.
    virtual PartTier CurrentTier() = 0;
    virtual const AvatarDefinition* CurrentAvatar() = 0;
    virtual const FrameDefinition* CurrentFrame() = 0;
    // The picture of that id, or the default one.
    virtual const AvatarDefinition* GetAvatar(std::string_view id) = 0;
    virtual const FrameDefinition* GetFrame(std::string_view id) = 0;
};

}  // namespace game
