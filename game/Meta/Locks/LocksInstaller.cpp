/*
 * Registers the base Lock and ByCompletedWavesLock as record types; other lock kinds are not
 * registered here.
 */
#include "game/Meta/Locks/LocksInstaller.h"

#include "game/Core/Definitions/DefinitionType.h"
#include "game/Data/Locks/Lock.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LocksInstaller::RegisterLocksTypes(FeatureTypes& types) {
    types.Record<Lock>();
    types.Record<ByCompletedWavesLock>();
}

}  // namespace game
