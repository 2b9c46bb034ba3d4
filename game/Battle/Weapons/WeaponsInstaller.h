#pragma once

namespace game {

class FeatureTypes;

// How the weapons join the game (FeatureTypes.h): the weapon, projectile and skin
// components, and the records of weapon data, weapon resources, throws and trajectories.
class WeaponsInstaller {
public:
    static void RegisterWeaponsTypes(FeatureTypes& types);
};

}  // namespace game
