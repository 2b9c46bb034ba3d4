/*
 * Registers the endless scrolling level as a component type in the feature types it is given.
 */
#include "game/Levels/Endless/EndlessInstaller.h"

#include "game/Levels/Endless/EndlessScrollingLevel.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EndlessInstaller::RegisterEndlessTypes(FeatureTypes& types) {
    types.Component<EndlessScrollingLevel>();
}

}  // namespace game
