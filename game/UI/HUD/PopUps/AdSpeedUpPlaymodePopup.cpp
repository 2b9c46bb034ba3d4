/*
 * Shows the ad speed-up window through the window manager and hands back its close event.
 */
#include "game/UI/HUD/PopUps/AdSpeedUpPlaymodePopup.h"

#include "game/Core/UI/UiWindowsManager.h"
#include "game/UI/HUD/PopUps/AdSpeedUpPopup.h"

namespace game {

Event<>& AdSpeedUpPlaymodePopup::ShowWindow(UiWindowsManager& windowsManager) {
    return windowsManager.Show<AdSpeedUpPopup>().OnClose;
}

}  // namespace game
