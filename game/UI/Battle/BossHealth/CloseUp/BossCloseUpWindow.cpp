/*
 * Turns the camera's show and close calls into window manager calls, looking the banner up at each
 * close instead of keeping a pointer.
 */
#include "game/UI/Battle/BossHealth/CloseUp/BossCloseUpWindow.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Battle/BossHealth/BossDefeatedWindow.h"

namespace game {

void BossCloseUpWindow::Show(Enemy& boss) {
    _windows.Show<BossDefeatedWindow>(BossDefeatedWindowParams{&boss}, true);
}

void BossCloseUpWindow::Close() {
    if (BossDefeatedWindow* window = _windows.Get<BossDefeatedWindow>()) window->Close();
}

}  // namespace game
