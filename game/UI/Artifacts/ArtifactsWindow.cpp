/*
 * Switches the screen on and off and mirrors that state in _isShown for whoever observes it.
 * Closing only deactivates the object, so the same instance can be shown again.
 */
#include "game/UI/Artifacts/ArtifactsWindow.h"

#include "engine/scene/SceneObject.h"

namespace game {

void ArtifactsWindow::Awake() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void ArtifactsWindow::OnShow() {
    if (ArtifactsAttuneTab* tab = _attuneTab.Get()) {
        tab->GetObject().SetActive(true);
        tab->Refresh();
    }
    _isShown.SetValue(true);
}

// A window destroyed while open still reports itself as not shown.
void ArtifactsWindow::OnDestroy() {
    _isShown.SetValue(false);
}

void ArtifactsWindow::Close() {
    GetObject().SetActive(false);
    _isShown.SetValue(false);
}

}  // namespace game
