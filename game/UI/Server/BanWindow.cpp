/*
 * Turns a click on the quit button into a quit request to the injected frame loop.
 */
#include "game/UI/Server/BanWindow.h"

namespace game {

void BanWindow::Start() {
    if (engine::Button* quit = _quitButton.Get())
        quit->OnClick().AddListener([this] { Quit(); }).AddTo(DestroyCancellationToken());
}

void BanWindow::Quit() {
    if (_loop) _loop->RequestQuit(0);
}

}  // namespace game
