/*
 * Turns a click on the settings button into an optional sound, the pause window and the pop-up's
 * visible state, which the window's OnClosed clears again. Open does nothing until a windows
 * manager has been injected.
 */
#include "game/UI/Battle/HUD/PopUps/PlayPausePopUp.h"

#include "engine/di/detail/Arguments.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/UI/Battle/InGamePause/PauseWindow.h"

namespace game {

void PlayPausePopUp::Inject(UiWindowsManager& windowsManager, AudioPlayer* audioPlayer) {
    PlaymodePopUp::Inject(windowsManager);
    _audioPlayer = audioPlayer;
}

void PlayPausePopUp::InjectFrom(engine::Container& resolver) {
    engine::detail::InjectMethod(*this, resolver);
}

void PlayPausePopUp::Start() {
    if (engine::Button* button = _settingsButton.Get())
        button->OnClick().AddListener([this] { Open(); }).AddTo(DestroyCancellationToken());
}

void PlayPausePopUp::Open() {
    if (!UIWindowsManager) return;
    if (_audioPlayer && !_openSettingsAudioCLip.empty())
        _audioPlayer->PlaySound(_openSettingsAudioCLip, nullptr);
    PauseWindow& window = UIWindowsManager->Show<PauseWindow>();
    // The closing handler is in place before visibility is announced, so a listener that closes
    // the window straight away still leaves the pop-up marked hidden.
    _closed.emplace(window.OnClosed.Subscribe([this] {
        SetVisible(false);
        _closed.reset();
    }));
    SetVisible(true);
}

}  // namespace game
