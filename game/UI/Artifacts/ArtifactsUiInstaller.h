#pragma once

namespace game {

class FeatureTypes;

// The scene components of the artifacts' screens (FeatureTypes.h).
class ArtifactsUiInstaller {
public:
    static void RegisterArtifactsUiTypes(FeatureTypes& types);
};

}  // namespace game
