/*
 * Ties a battle pause to the time a window is open: Open pauses, has the derived class show its
 * window, and leaves a handler that hides and resumes on closing. Without an injected windows
 * manager, Open returns before pausing, so no pause is left without a window to end it.
 */
#include "game/UI/Battle/HUD/PopUps/PausingPlaymodePopUp.h"

#include "engine/di/detail/Arguments.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Levels/Pause/PauseManager.h"

namespace game {

void PausingPlaymodePopUp::Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager) {
    PlaymodePopUp::Inject(windowsManager);
    _pauseManager = &pauseManager;
}

void PausingPlaymodePopUp::InjectFrom(engine::Container& resolver) {
    engine::detail::InjectMethod(*this, resolver);
}

void PausingPlaymodePopUp::Start() {
    if (engine::Button* button = _openButton.Get())
        button->OnClick().AddListener([this] { Open(); }).AddTo(DestroyCancellationToken());
}

void PausingPlaymodePopUp::Open() {
    if (!UIWindowsManager) return;
    if (_pauseManager) _pauseManager->Pause(true);
    Event<>& closed = ShowWindow(*UIWindowsManager);
    SetVisible(true);
    // Ends the earlier subscription first; emplace alone would create the new one while the old
    // one still existed.
    _closed.reset();
    _closed.emplace(closed.Subscribe([this] {
        SetVisible(false);
        if (_pauseManager) _pauseManager->Pause(false);
    }));
}

}  // namespace game
