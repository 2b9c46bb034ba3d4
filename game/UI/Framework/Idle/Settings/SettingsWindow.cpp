#include "game/UI/Framework/Idle/Settings/SettingsWindow.h"

namespace game {

void SettingsWindow::Start() {
    for (engine::Button* button : {_closeButton.Get(), _backdrop.Get()}) {
        if (button) button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    }
}

}  // namespace game
