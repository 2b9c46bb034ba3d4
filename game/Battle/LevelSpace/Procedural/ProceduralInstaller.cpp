/*
 * Registers the four scrolling-level components with the game's feature types; a new component of
 * this folder needs its own line in the function below, beside the others.
 */
#include "game/Battle/LevelSpace/Procedural/ProceduralInstaller.h"

#include "game/Battle/LevelSpace/Procedural/LevelMover.h"
#include "game/Battle/LevelSpace/Procedural/LevelSection.h"
#include "game/Battle/LevelSpace/Procedural/LevelSectionCollider.h"
#include "game/Battle/LevelSpace/Procedural/LevelSectionsSpawner.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ProceduralInstaller::RegisterProceduralTypes(FeatureTypes& types) {
    types.Component<LevelMover>();
    types.Component<LevelSection>();
    types.Component<LevelSectionCollider>();
    types.Component<LevelSectionsSpawner>();
}

}  // namespace game
