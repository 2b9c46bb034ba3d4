/*
 * Opens and hides the chest window through the windows manager and answers whether a speed-up is
 * possible; without a speed-up module the answer is no.
 */
#include "game/Meta/ChestSpeedUp/UI/ChestWindowService.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/ChestSpeedUp/ChestSpeedUpModule.h"
#include "game/Meta/ChestSpeedUp/UI/OpenChestWindow.h"

namespace game {

bool ChestWindowService::CanSpeedUp() const {
    return _speedUps && _speedUps->CanSpeedUp();
}

void ChestWindowService::ShowChestWindow(const ChestState& chest, const ChestResourceData& data) {
    _windows.Show<OpenChestWindow>().Initialize(chest, data);
}

void ChestWindowService::HideChestWindow() {
    // Does nothing when the manager has no chest window to give.
    if (OpenChestWindow* window = _windows.Get<OpenChestWindow>()) _windows.Hide(window);
}

}  // namespace game
