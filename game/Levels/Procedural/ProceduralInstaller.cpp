/*
 * Files the four scene components of the procedural level, namely its mover, its sections, their
 * colliders and the spawner, with the type registry as component types of the game.
 */
#include "game/Levels/Procedural/ProceduralInstaller.h"

#include "game/Levels/Procedural/LevelMover.h"
#include "game/Levels/Procedural/LevelSection.h"
#include "game/Levels/Procedural/LevelSectionCollider.h"
#include "game/Levels/Procedural/LevelSectionsSpawner.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ProceduralInstaller::RegisterProceduralTypes(FeatureTypes& types) {
    types.Component<LevelMover>();
    types.Component<LevelSection>();
    types.Component<LevelSectionCollider>();
    types.Component<LevelSectionsSpawner>();
}

}  // namespace game
