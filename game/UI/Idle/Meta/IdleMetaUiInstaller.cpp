/*
 * Registers the meta screen as a component type and the interface for forcing a tab open as a
 * message type.
 */
#include "game/UI/Idle/Meta/IdleMetaUiInstaller.h"

#include "game/UI/Idle/Meta/IForceOpenTab.h"
#include "game/UI/Idle/Meta/MetaScreen.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleMetaUiInstaller::RegisterIdleMetaUiTypes(FeatureTypes& types) {
    types.Message<IForceOpenTab>();
    types.Component<MetaScreen>();
}

}  // namespace game
