#include "game/Progress/TreeProgression/TreeProgressionInstaller.h"

#include "game/Progress/TreeProgression/Core/TreeProgressionEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TreeProgressionInstaller::RegisterTreeProgressionTypes(FeatureTypes& types) {
    types.Message<TreeAbilityUpgraded>();
}

}  // namespace game
