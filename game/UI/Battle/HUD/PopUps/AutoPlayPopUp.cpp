/*
 * Opens the auto play window by its base type and returns its close event.
 */
#include "game/UI/Battle/HUD/PopUps/AutoPlayPopUp.h"

#include "game/Core/App/UI/UiWindowsManager.h"

namespace game {

Event<>& AutoPlayPopUp::ShowWindow(UiWindowsManager& windowsManager) {
    return windowsManager.Show<AutoPlayWindowBase>().OnClose;
}

}  // namespace game
