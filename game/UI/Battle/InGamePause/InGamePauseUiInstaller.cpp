/*
 * Registers what the in-battle pause screens need, in two separate steps: services for the root
 * container, and the message and component types.
 */
#include "game/UI/Battle/InGamePause/InGamePauseUiInstaller.h"

#include <memory>

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Session/PauseScreenEvents.h"
#include "game/Core/App/Advertisement/InGamePauseWindow.h"
#include "game/Core/App/UI/UiWindowType.h"
#include "game/UI/Battle/InGamePause/PauseBeforeBattle.h"
#include "game/UI/Battle/InGamePause/PauseSaves.h"
#include "game/UI/Battle/InGamePause/PauseWindow.h"
#include "game/UI/Battle/InGamePause/PauseWindowBase.h"
#include "game/UI/Framework/Idle/Settings/SettingsPanel.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void InGamePauseUiInstaller::InstallInGamePauseUi(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // One shared instance, registered under its interfaces, so consumers ask for an interface
        // and not for PauseSaves itself.
        builder.Register<PauseSaves>(engine::Lifespan::Singleton).AsInterfaces();
        // An ad in a battle opens the pause window behind it.
        builder.RegisterInstance(
            std::make_unique<InGamePauseWindow>(InGamePauseWindow{&UiWindowType::Of<PauseWindowBase>()}));
    });
}

// Covers the base window as well as the two specific ones, each as a component type of its own.
void InGamePauseUiInstaller::RegisterInGamePauseUiTypes(FeatureTypes& types) {
    types.Message<GiveUpEvent>();
    types.Component<PauseWindowBase>();
    types.Component<PauseWindow>();
    types.Component<PauseBeforeBattle>();
    // The settings panel's own installer is not written yet; registering again does nothing.
    types.Component<SettingsPanel>();
}

}  // namespace game
