/*
 * Opens the pause window on a button click and stays visible until that window closes.
 */
#include "game/UI/HUD/PopUps/PlayPausePopUp.h"

#include "game/Core/UI/UiWindowsManager.h"
#include "game/UI/InGamePause/PauseWindow.h"

namespace game {

void PlayPausePopUp::Start() {
    if (engine::Button* button = _settingsButton.Get())
        button->OnClick().AddListener([this] { Open(); }).AddTo(DestroyCancellationToken());
}

void PlayPausePopUp::Open() {
    if (!UIWindowsManager) return;
    PauseWindow& window = UIWindowsManager->Show<PauseWindow>();
    // Holds one subscription at a time: emplace destroys an earlier one before storing the new.
    _closed.emplace(window.OnClosed.Subscribe([this] {
        SetVisible(false);
        _closed.reset();
    }));
    SetVisible(true);
}

}  // namespace game
