/*
 * Registers the announcement module together with its state, and the component type of the window
 * it shows.
 */
#include "game/Meta/ModePopUp/ModePopUpInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/ModePopUp/ModePopUpModule.h"
#include "game/Meta/ModePopUp/ModePopUpState.h"
#include "game/Meta/ModePopUp/ModePopUpWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ModePopUpInstaller::InstallModePopUp(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // The state type comes first, then the module, which receives that state as the LazyState
        // reference in its Dependencies.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<ModePopUpState, ModePopUpModule>(builder);
    });
}

void ModePopUpInstaller::RegisterModePopUpTypes(FeatureTypes& types) {
    types.Component<ModePopUpWindow>();
}

}  // namespace game
