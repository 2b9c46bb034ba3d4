/*
 * Ties the button's click to Close until the window's object is destroyed; without a button no
 * listener is added.
 */
#include "game/Meta/ModePopUp/ModePopUpWindow.h"

#include "engine/scene/SceneObject.h"

namespace game {

void ModePopUpWindow::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void ModePopUpWindow::Close() {
    _isShown.SetValue(false);
    engine::Destroy(GetObject());
}

}  // namespace game
