/*
 * Links the booster references of the lock pairs to their definitions.
 */
#include "game/Data/Idle/WaveLocksHUDConfig.h"

#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"

namespace game {

void WaveLocksHUDConfig::LinkReferences(IDefinitionsProvider& definitions) {
    // Taken by reference, so the stored pairs are linked and not copies.
    for (LockPair& pair : LocksAndBoostersData) {
        pair.BoosterData.Link(definitions, TypeName, "LocksAndBoostersData.BoosterData");
    }
}

}  // namespace game
