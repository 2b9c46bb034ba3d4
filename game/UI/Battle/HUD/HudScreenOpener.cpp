/*
 * Keeps a reference to the HUD screen, opening it on demand and reusing it for later calls while
 * it lives.
 */
#include "game/UI/Battle/HUD/HudScreenOpener.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"
#include "game/UI/Battle/HUD/HudScreen.h"

namespace game {

void HudScreenOpener::Show() {
    if (!_screen.IsAlive()) {
        // Also reached when an earlier screen has been destroyed.
        _screen = &_windowsManager.Show<HudScreen, HudScreen::ShowData>(
            HudScreen::ShowData(_levelDataHolder.Mode), true);
    }
    _screen->Show();
}

void HudScreenOpener::Hide() {
    if (HudScreen* screen = _screen.Get()) screen->Hide();
}

HudScreen* HudScreenOpener::Screen() const {
    return _screen.Get();
}

}  // namespace game
