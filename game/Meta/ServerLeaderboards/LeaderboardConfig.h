#pragma once

#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Meta/ServerLeaderboards/LeaderboardClientConfig.h"

namespace game {

// The configuration of a local leaderboard (its id is the asset's name): the icon of its resource.
// The prize places and bot lists of the local boards join it with those boards.
class LeaderboardConfig : public DataAssetById, public virtual ILeaderboardConfig {
public:
    engine::SpritePtr leaderboardResourceIcon;

    engine::SpritePtr LeaderboardResourceIcon() const override { return leaderboardResourceIcon; }

    template <class V>
    void Visit(V& v) {
        v("LeaderboardResourceIcon", leaderboardResourceIcon);
    }
};

}  // namespace game
