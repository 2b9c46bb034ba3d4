/*
 * Adds the component classes of the artifacts' screens to the registry passed in, with one
 * templated call per class. The method is static and keeps nothing of its own, so its whole effect
 * lies in the caller's FeatureTypes object, which has to exist before the call.
 */
#include "game/UI/Artifacts/ArtifactsUiInstaller.h"

#include "game/UI/Artifacts/ArtifactSlot.h"
#include "game/UI/Artifacts/ArtifactSoloPanel.h"
#include "game/UI/Artifacts/ArtifactStatView.h"
#include "game/UI/Artifacts/ArtifactView.h"
#include "game/UI/Artifacts/ArtifactsAttuneTab.h"
#include "game/UI/Artifacts/ArtifactsBankButton.h"
#include "game/UI/Artifacts/ArtifactsComparisonPanel.h"
#include "game/UI/Artifacts/ArtifactsSlotsContainer.h"
#include "game/UI/Artifacts/ArtifactsWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ArtifactsUiInstaller::RegisterArtifactsUiTypes(FeatureTypes& types) {
    types.Component<ArtifactSlot>();
    types.Component<ArtifactStatView>();
    types.Component<ArtifactView>();
    types.Component<ArtifactSoloPanel>();
    types.Component<ArtifactsComparisonPanel>();
    types.Component<ArtifactsSlotsContainer>();
    types.Component<ArtifactsAttuneTab>();
    types.Component<ArtifactsWindow>();
    types.Component<ArtifactsBankButton>();
}

}  // namespace game
