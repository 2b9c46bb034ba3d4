#include "game/UI/HUD/PopUps/AdSpeedUpPlaymodePopup.h"

#include "engine/di/detail/Arguments.h"
#include "game/Core/UI/UiWindowsManager.h"
#include "game/Levels/Pause/PauseManager.h"
#include "game/UI/HUD/PopUps/AdSpeedUpPopup.h"

namespace game {

void AdSpeedUpPlaymodePopup::Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager) {
    PlaymodePopUp::Inject(windowsManager);
    _pauseManager = &pauseManager;
}

void AdSpeedUpPlaymodePopup::InjectFrom(engine::Container& resolver) {
    engine::detail::InjectMethod(*this, resolver);
}

void AdSpeedUpPlaymodePopup::Start() {
    if (engine::Button* button = _openButton.Get())
        button->OnClick().AddListener([this] { Open(); }).AddTo(DestroyCancellationToken());
}

void AdSpeedUpPlaymodePopup::Open() {
    if (!UIWindowsManager) return;
    if (_pauseManager) _pauseManager->Pause(true);
    AdSpeedUpPopup& window = UIWindowsManager->Show<AdSpeedUpPopup>();
    SetVisible(true);
    _closed.reset();
    _closed.emplace(window.OnClose.Subscribe([this] {
        SetVisible(false);
        if (_pauseManager) _pauseManager->Pause(false);
    }));
}

}  // namespace game
