/*
 * Switches between three state objects and lets a caller await the retry button. The awaited
 * source is made on demand by WaitForRetry and used up by the click.
 */
#include "game/UI/Server/ConnectingToServerWindow.h"

namespace game {

void ConnectingToServerWindow::Start() {
    if (engine::Button* retry = _retryButton.Get())
        retry->OnClick().AddListener([this] { Retry(); }).AddTo(DestroyCancellationToken());
}

void ConnectingToServerWindow::ShowState(engine::Ref<engine::SceneObject>& state) {
    GetObject().SetActive(true);
    for (engine::Ref<engine::SceneObject>* each : {&_progressState, &_connectedState, &_retryState}) {
        // Matches by address, so `state` must be one of the three members itself; a copied Ref
        // would switch all three off.
        if (engine::SceneObject* object = each->Get()) object->SetActive(each == &state);
    }
}

void ConnectingToServerWindow::SetLoadingState() {
    ShowState(_progressState);
}

void ConnectingToServerWindow::SetConnectedState() {
    ShowState(_connectedState);
    // Has to follow ShowState, which activates the window.
    GetObject().SetActive(false);
}

void ConnectingToServerWindow::SetFailedState() {
    ShowState(_retryState);
}

engine::Task<void> ConnectingToServerWindow::WaitForRetry(engine::CancellationToken token) {
    // Waits begun before the same click share one source. A click with nobody waiting is not
    // remembered.
    if (!_retry) _retry.emplace();
    return _retry->Task(std::move(token));
}

void ConnectingToServerWindow::Retry() {
    // The waiter runs on after this: a later wait needs a source of its own.
    std::optional<engine::TaskCompletionSource<void>> retry = std::move(_retry);
    // A moved-from optional still counts as engaged, so without the reset the next wait would
    // reuse the emptied source.
    _retry.reset();
    if (retry) retry->TrySetResult();
}

}  // namespace game
