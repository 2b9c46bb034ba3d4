/*
 * Hands the pet screens' component types to the FeatureTypes object given by the caller: the grid
 * and its cells, the wardrobe with its cells and panel, and the details window.
 */
#include "game/UI/Pets/PetsUiInstaller.h"

#include "game/UI/Pets/PetDetailsHubWindow.h"
#include "game/UI/Pets/PetSkinGridElement.h"
#include "game/UI/Pets/PetSkinUpgradePanel.h"
#include "game/UI/Pets/PetWardrobeTab.h"
#include "game/UI/Pets/PetsGrid.h"
#include "game/UI/Pets/PetsGridElement.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PetsUiInstaller::RegisterPetsUiTypes(FeatureTypes& types) {
    types.Component<PetsGridElement>();
    types.Component<PetsGrid>();
    types.Component<PetSkinGridElement>();
    types.Component<PetSkinUpgradePanel>();
    types.Component<PetWardrobeTab>();
    types.Component<PetDetailsHubWindow>();
}

}  // namespace game
