/*
 * Opens the ad speed-up window and returns that window's own close event to the pausing base
 * class.
 */
#include "game/UI/Battle/HUD/PopUps/AdSpeedUpPlaymodePopup.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Battle/HUD/PopUps/AdSpeedUpPopup.h"

namespace game {

Event<>& AdSpeedUpPlaymodePopup::ShowWindow(UiWindowsManager& windowsManager) {
    return windowsManager.Show<AdSpeedUpPopup>().OnClose;
}

}  // namespace game
