#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/ChallengeModes/WorldBoss joins the game (FeatureTypes.h): its message types.
class WorldBossInstaller {
public:
    static void RegisterWorldBossTypes(FeatureTypes& types);
};

}  // namespace game
