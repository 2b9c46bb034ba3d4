#pragma once

namespace game {

class FeatureTypes;

// The leaderboard screens' component types.
class ServerLeaderboardsUiInstaller {
public:
    static void RegisterServerLeaderboardsUiTypes(FeatureTypes& types);
};

}  // namespace game
