/*
 * Adds the endless level's component type to the game's feature types, in one static call.
 */
#include "game/Battle/LevelSpace/Endless/EndlessInstaller.h"

#include "game/Battle/LevelSpace/Endless/EndlessScrollingLevel.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EndlessInstaller::RegisterEndlessTypes(FeatureTypes& types) {
    types.Component<EndlessScrollingLevel>();
}

}  // namespace game
