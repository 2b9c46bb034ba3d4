/*
 * Registers IForceOpenTab as a message type and MetaScreen as a component type in the FeatureTypes
 * it is given.
 */
#include "game/UI/Framework/Idle/Meta/IdleMetaUiInstaller.h"

#include "game/UI/Framework/Idle/Meta/IForceOpenTab.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleMetaUiInstaller::RegisterIdleMetaUiTypes(FeatureTypes& types) {
    types.Message<IForceOpenTab>();
    types.Component<MetaScreen>();
}

}  // namespace game
