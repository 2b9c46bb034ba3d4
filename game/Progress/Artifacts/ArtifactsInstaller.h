#pragma once

namespace game {

class FeatureTypes;

// How game/Meta/Artifacts joins the game (FeatureTypes.h): its message types.
class ArtifactsInstaller {
public:
    static void RegisterArtifactsTypes(FeatureTypes& types);
};

}  // namespace game
