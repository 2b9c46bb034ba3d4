#include "game/UI/Battle/InGamePause/PauseWindowBase.h"

#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/Levels/Pause/PauseManager.h"

namespace game {

void PauseWindowBase::Inject(PauseManager& pauseManager, UiWindowsManager& windowsManager) {
    _pauseManager = &pauseManager;
    UIWindowsManager = &windowsManager;
}

void PauseWindowBase::Start() {
    for (const engine::Ref<engine::Button>& button : closeButtons) {
        if (engine::Button* b = button.Get())
            b->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    }
}

void PauseWindowBase::Update() {
    // A closed window lives until the frame ends; its last update must not take the pause back.
    if (_pauseManager && !_closed) _pauseManager->Pause(true);
}

void PauseWindowBase::OnShow() {
    if (_pauseManager) _pauseManager->Pause(true);
}

void PauseWindowBase::Close() {
    // A second tap in the same frame must not release the pause again nor raise OnClosed twice.
    if (_closed) return;
    _closed = true;
    OnClosed.Invoke();
    const bool keep = ShouldKeepPause();
    if (_pauseManager) _pauseManager->Pause(keep);
    engine::Destroy(GetObject());
}

bool PauseWindowBase::ShouldKeepPause() const {
    if (!UIWindowsManager) return false;
    for (PauseWindowBase* window : UIWindowsManager->GetAll<PauseWindowBase>()) {
        // A window closed earlier in this frame is still alive until the frame ends, but holds nothing.
        if (window != this && !window->_closed && window->GetObject().ActiveInHierarchy()) return true;
    }
    return false;
}

}  // namespace game
