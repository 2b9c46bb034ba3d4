#pragma once

namespace game {

class FeatureTypes;

// How game/Levels/Procedural joins the game (FeatureTypes.h): the scrolling level's components.
class ProceduralInstaller {
public:
    static void RegisterProceduralTypes(FeatureTypes& types);
};

}  // namespace game
