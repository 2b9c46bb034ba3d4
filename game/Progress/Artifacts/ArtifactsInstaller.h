#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the artifacts join the game: the artifact factory and the module at the root scope
// (FeatureRows.h), their configuration records and message types (FeatureTypes.h).
class ArtifactsInstaller {
public:
    static void InstallArtifacts(const FeatureRows& rows);
    static void RegisterArtifactsTypes(FeatureTypes& types);
};

}  // namespace game
