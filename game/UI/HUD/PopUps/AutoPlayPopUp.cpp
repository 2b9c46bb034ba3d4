#include "game/UI/HUD/PopUps/AutoPlayPopUp.h"

#include "engine/di/detail/Arguments.h"
#include "game/Core/UI/UiWindowsManager.h"
#include "game/Levels/Pause/PauseManager.h"

namespace game {

void AutoPlayPopUp::Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager) {
    PlaymodePopUp::Inject(windowsManager);
    _pauseManager = &pauseManager;
}

void AutoPlayPopUp::InjectFrom(engine::Container& resolver) {
    engine::detail::InjectMethod(*this, resolver);
}

void AutoPlayPopUp::Start() {
    if (engine::Button* button = _openButton.Get())
        button->OnClick().AddListener([this] { Open(); }).AddTo(DestroyCancellationToken());
}

void AutoPlayPopUp::Open() {
    if (!UIWindowsManager) return;
    if (_pauseManager) _pauseManager->Pause(true);
    AutoPlayWindowBase& window = UIWindowsManager->Show<AutoPlayWindowBase>();
    SetVisible(true);
    // One closing handler however often the window opens.
    _closed.reset();
    _closed.emplace(window.OnClose.Subscribe([this] {
        SetVisible(false);
        if (_pauseManager) _pauseManager->Pause(false);
    }));
}

}  // namespace game
