#include "game/Progress/Artifacts/ArtifactsInstaller.h"

#include "game/Progress/Artifacts/Core/ArtifactsEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ArtifactsInstaller::RegisterArtifactsTypes(FeatureTypes& types) {
    types.Message<ArtifactsQualityUpgradedEvent>();
}

}  // namespace game
