#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the location objects join the game (FeatureRows.h): their components as types.
class LocationObjectsInstaller {
public:
    static void RegisterLocationObjectsTypes(FeatureTypes& types);
};

}  // namespace game
