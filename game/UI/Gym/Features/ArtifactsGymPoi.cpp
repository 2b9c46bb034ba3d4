/*
 * Reads the unlock state from the artifacts module and passes on badge changes.
 */
#include "game/UI/Gym/Features/ArtifactsGymPoi.h"

#include <utility>

#include "game/Progress/Artifacts/Core/ArtifactsModule.h"

namespace game {

bool ArtifactsGymPoi::Unlocked() {
    return _module.IsUnlocked();
}

void ArtifactsGymPoi::OnChanged(std::function<void()> changed) {
    _subscriptions.push_back(
        _poi.StateChanged.Subscribe([changed = std::move(changed)](ArtifactsEntity entity) {
            // Changes to other entities are dropped, because Poi() reads only the global badge.
            if (entity == ArtifactsEntity::Global) changed();
        }));
}

}  // namespace game
