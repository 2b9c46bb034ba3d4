/*
 * Sums level × rarity rate over the attuned artifacts; the base class caches the result until the
 * feature changes.
 */
#include "game/Meta/Might/ArtifactsMightProvider.h"

#include "game/Progress/Artifacts/Core/IArtifactsModule.h"

namespace game {

ArtifactsMightProvider::ArtifactsMightProvider(engine::ISubscriber<FeatureChangeEvent>& featureChanged,
                                               const ArtifactsMightConfig& config,
                                               const IArtifactsModule* artifacts)
    : MightProviderBase(featureChanged, config), _artifacts(artifacts) {}

float ArtifactsMightProvider::CalculateMight() {
    float might = 0.0f;
    if (!_artifacts) return might;
    // Levels 3 and 2 at rates 10 and 25 give 30 + 50 = 80. A level 0 artifact adds nothing, yet
    // its rarity is still looked up and must have a rate.
    for (const ArtifactData& artifact : _artifacts->AttunedArtifacts())
        might += Config.GetRarityModifier(artifact.RarityType) * static_cast<float>(artifact.Lvl);
    return might;
}

}  // namespace game
