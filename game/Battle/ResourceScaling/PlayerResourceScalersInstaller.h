#pragma once

namespace game {

class FeatureRows;

// How the scalers by the player character join the scene scopes (FeatureRows.h), beside the scene's
// other scalers.
class PlayerResourceScalersInstaller {
public:
    static void InstallPlayerResourceScalers(const FeatureRows& rows);
};

}  // namespace game
