#pragma once

#include "engine/scene/Component.h"

namespace game {

class ILeaderboardMemberData;
class ILeaderboardModule;

// The view of one of a board's first places.
class LeaderboardTopPlaceViewBase : public engine::Component {
public:
    virtual void Setup(const ILeaderboardMemberData& placeData, ILeaderboardModule& module) = 0;
};

}  // namespace game
