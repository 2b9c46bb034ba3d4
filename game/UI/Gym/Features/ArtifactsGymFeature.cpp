/*
 * Supplies the gym card with the artifacts' lock and resource, both read from the module's config
 * at each call.
 */
#include "game/UI/Gym/Features/ArtifactsGymFeature.h"

#include "game/Progress/Artifacts/Core/ArtifactsModule.h"

namespace game {

void ArtifactsGymFeature::Inject(GymPoiHelper* poiHelper, UiWindowsManager* windows,
                                 MetaEnvironmentDecorController* decor, IAnalyticsProvider* analytics,
                                 ArtifactsModule* artifacts) {
    _poiHelper = poiHelper;
    SetServices(windows, decor, analytics);
    _artifacts = artifacts;
}

std::vector<std::shared_ptr<Lock>> ArtifactsGymFeature::Locks() const {
    // A missing module or lock gives an empty list, never a list holding a null lock.
    if (!_artifacts || !_artifacts->Config().Lock) return {};
    return {_artifacts->Config().Lock};
}

const GameResourceBase* ArtifactsGymFeature::Resource() const {
    // The result may be null, so callers have to check it.
    return _artifacts ? _artifacts->Config().RouletteResource.TryGet() : nullptr;
}

}  // namespace game
