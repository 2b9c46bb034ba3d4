#pragma once

namespace game {

class FeatureTypes;

// How the projectiles join the game (FeatureTypes.h): the projectile components.
class ProjectilesInstaller {
public:
    static void RegisterProjectilesTypes(FeatureTypes& types);
};

}  // namespace game
