#include "game/UI/CombatMastership/CombatMastershipInstaller.h"

#include "game/Progress/CombatMastership/Core/CombatMasteryEvents.h"
#include "game/UI/CombatMastership/CombatMasteryNewBuffWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CombatMastershipInstaller::RegisterCombatMastershipTypes(FeatureTypes& types) {
    types.Component<CombatMasteryNewBuffWindow>();
    types.Message<CombatMasteryUnlockEvent>();
}

}  // namespace game
