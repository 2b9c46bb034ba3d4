/*
 * Registers the new-buff window as a component type and the unlock event as a message type in the
 * registry passed in.
 */
#include "game/Meta/CombatMastership/CombatMastershipInstaller.h"

#include "game/Meta/CombatMastership/Core/CombatMasteryEvents.h"
#include "game/Meta/CombatMastership/UI/CombatMasteryNewBuffWindow.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void CombatMastershipInstaller::RegisterCombatMastershipTypes(FeatureTypes& types) {
    types.Component<CombatMasteryNewBuffWindow>();
    types.Message<CombatMasteryUnlockEvent>();
}

}  // namespace game
