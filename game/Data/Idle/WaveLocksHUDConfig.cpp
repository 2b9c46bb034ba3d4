#include "game/Data/Idle/WaveLocksHUDConfig.h"

#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"

namespace game {

void WaveLocksHUDConfig::LinkReferences(IDefinitionsProvider& definitions) {
    LockSpeedupPanel.Link(definitions, TypeName, "LockSpeedupPanel");
    AutoPlayLock.Link(definitions, TypeName, "AutoPlayLock");
    for (LockPair& pair : LocksAndBoostersData) {
        pair.BoosterData.Link(definitions, TypeName, "LocksAndBoostersData.BoosterData");
        pair.Lock.Link(definitions, TypeName, "LocksAndBoostersData.Lock");
        pair.ExtraLock.Link(definitions, TypeName, "LocksAndBoostersData.ExtraLock");
    }
}

}  // namespace game
