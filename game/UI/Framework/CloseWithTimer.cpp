/*
 * Locks a set of close buttons and frees them after a wait. EnableCloseButtons starts two
 * independent tasks, one writing the label each frame and one unlocking at the end. Both share the
 * token of `_countdown`, so cancelling that source ends them together.
 */
#include "game/UI/Framework/CloseWithTimer.h"

#include <cmath>
#include <string>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/core/Time.h"

namespace game {

void CloseWithTimer::SetUp(std::function<void()> onClose) {
    for (const engine::Ref<engine::Button>& button : _closeButtons) {
        // Tied to this component's destruction, so the listener does not outlive it.
        if (engine::Button* b = button.Get())
            b->OnClick().AddListener(onClose).AddTo(DestroyCancellationToken());
    }
}

void CloseWithTimer::EnableCloseButtons(bool startCloseTimer) {
    // Two countdowns would write the label in turn and unlock at the first one's end.
    if (_countdown) _countdown->Cancel();
    _countdown.reset();
    if (!startCloseTimer) {
        SetButtonsActive(true);
        return;
    }
    SetButtonsActive(false);
    // Linked, so the tasks end on a replacement as well as on the component's destruction.
    _countdown.emplace(
        engine::CancellationTokenSource::CreateLinkedTokenSource({DestroyCancellationToken()}));
    CountLabel(_countdown->Token()).Forget();
    Unlock(_countdown->Token()).Forget();
}

void CloseWithTimer::SetButtonsActive(bool status) {
    if (engine::SceneObject* skipBack = _closeButtonSkipBack.Get()) skipBack->SetActive(!status);
    for (const engine::Ref<engine::Button>& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->SetInteractable(status);
    }
}

void CloseWithTimer::OnDestroy() {
    if (_countdown) _countdown->Cancel();
}

engine::Task<void> CloseWithTimer::CountLabel(engine::CancellationToken token) {
    double elapsed = 0;
    for (;;) {
        const bool next =
            co_await engine::NextFrame(engine::FrameStage::EarlyUpdate, token).SuppressCancellationThrow();
        if (!next) co_return;
        if (engine::Text* label = _closeTimer.Get()) {
            // Truncating and adding one shows the second in progress: with 3 s to wait and 0.5 s
            // gone, 2.5 becomes 2 and the label reads 3.
            const auto whole = static_cast<long long>(std::trunc(_timeToClose - elapsed)) + 1;
            label->SetText(std::to_string(whole));
        }
        elapsed += engine::Time::DeltaTime();
    }
}

engine::Task<void> CloseWithTimer::Unlock(engine::CancellationToken token) {
    const bool elapsed =
        co_await engine::Delay(_timeToClose, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    // A cancelled wait must not unlock, or a replaced countdown would free the buttons during the
    // new one.
    if (elapsed) SetButtonsActive(true);
}

}  // namespace game
