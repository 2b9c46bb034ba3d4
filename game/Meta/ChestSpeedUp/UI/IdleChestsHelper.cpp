/*
 * Turns each replaced-chest message into a task of its own that waits for other windows to close
 * and then shows the pop-up. Without a subscriber nothing is ever shown.
 */
#include "game/Meta/ChestSpeedUp/UI/IdleChestsHelper.h"

#include <utility>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/ChestSpeedUp/UI/ChestReplacementPopup.h"
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"

namespace game {

void IdleChestsHelper::Initialize() {
    if (!_replaced) return;
    _subscription = _replaced->Subscribe(
        [this](const ReplacedChestEvent& replaced) { ShowReplacement(replaced).Forget(); });
}

void IdleChestsHelper::Dispose() {
    // Unsubscribing first lets no new wait begin; the cancel then ends those still waiting for a
    // frame.
    _subscription.Dispose();
    _disposed.Cancel();
}

engine::Task<void> IdleChestsHelper::ShowReplacement(ReplacedChestEvent replaced) {
    const engine::CancellationToken disposed = _disposed.Token();
    while (_popUps && _popUps->AnyAwaitableWindowOpened()) {
        const bool running = co_await engine::NextFrame(disposed).SuppressCancellationThrow();
        // Cancelled means the helper was disposed, so the task leaves without touching its members
        // again.
        if (!running) co_return;
    }
    ChestReplacementPopup& popup =
        _windows.Show<ChestReplacementPopup>(ChestReplacementPopupData(std::move(replaced)), true);
    // A pop-up that goes with its scene ends the wait.
    try {
        co_await popup.WaitUntilShownAndClosed(popup.DestroyCancellationToken());
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace game
