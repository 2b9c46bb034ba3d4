/*
 * Wires the two bar buttons in Start, each to a window of its own shown through the window
 * manager. The listeners are tied to the view's destroy token.
 */
#include "game/UI/Framework/Idle/TopBar/TopBarView.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Framework/Idle/Profile/ProfileWindow.h"
#include "game/UI/Framework/Idle/Settings/SettingsWindow.h"

namespace game {

void TopBarView::Start() {
    if (engine::Button* settings = _settingsButton.Get()) {
        settings->OnClick()
            .AddListener([this] {
                // Checked at tap time, so a bar without a manager ignores the tap.
                if (_windows) _windows->Show<SettingsWindow>();
            })
            .AddTo(DestroyCancellationToken());
    }
    if (engine::Button* profile = _profileButton.Get()) {
        profile->OnClick()
            .AddListener([this] {
                if (_windows) _windows->Show<ProfileWindow>();
            })
            .AddTo(DestroyCancellationToken());
    }
}

}  // namespace game
