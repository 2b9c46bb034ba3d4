#include "game/Meta/LockedPartsModule/LockedPartsModuleInstaller.h"

#include "game/Meta/LockedPartsModule/LockedPartEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LockedPartsModuleInstaller::RegisterLockedPartsModuleTypes(FeatureTypes& types) {
    types.Message<LockedPartEvent>();
}

}  // namespace game
