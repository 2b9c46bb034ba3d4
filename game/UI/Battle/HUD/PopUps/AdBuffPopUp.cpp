/*
 * Shows the ad buff window by two paths that meet in ShowWindow. Check passes true after testing
 * that there is something to offer; the expiry event passes false and skips those tests.
 */
#include "game/UI/Battle/HUD/PopUps/AdBuffPopUp.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/di/detail/Arguments.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/AdBuffs/IAdBuffModule.h"
#include "game/Progress/Levels/Pause/PauseManager.h"
#include "game/UI/AdBuffs/AdBuffWindow.h"

namespace game {

void AdBuffPopUp::Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager,
                         engine::ISubscriber<AdBuffExpiredEvent>& adBuffExpired,
                         IAdBuffModule* adBuffModule) {
    // This class's Inject hides the base one, so the window manager has to be handed on
    // explicitly.
    PlaymodePopUp::Inject(windowsManager);
    _pauseManager = &pauseManager;
    _adBuffModule = adBuffModule;
    _expired.emplace(
        adBuffExpired.Subscribe([this](const AdBuffExpiredEvent&) { ShowWindow(false).Forget(); }));
}

void AdBuffPopUp::InjectFrom(engine::Container& resolver) {
    // Overridden so that the arguments are resolved for this class's longer Inject.
    engine::detail::InjectMethod(*this, resolver);
}

void AdBuffPopUp::OnDestroy() {
    _expired.reset();
}

engine::Task<void> AdBuffPopUp::Check() {
    if (!_adBuffModule || !_adBuffModule->IsUnlocked() || !_adBuffModule->AnyBuffNotPumped()) co_return;
    co_await ShowWindow(true);
}

engine::Task<void> AdBuffPopUp::ShowWindow(bool regularDescription) {
    const engine::CancellationToken token = Token();
    // The flag is changed by OnOtherPopUpShow and OnOtherPopUpHide, so it is looked at again every
    // frame.
    while (_settingsOpened) {
        const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
        // False means the wait was cancelled, and no window is opened then.
        if (!waited) co_return;
    }
    if (!UIWindowsManager) co_return;
    AdBuffWindow& window =
        UIWindowsManager->Show<AdBuffWindow>(AdBuffWindowShowData{regularDescription}, true);
    if (_pauseManager) _pauseManager->Pause(true);
    SetVisible(true);
    engine::Task<void> shownAndClosed = window.WaitUntilShownAndClosed(token);
    // Check awaits this too, so the controller's next pop-up waits until the window is closed.
    const bool closed = co_await shownAndClosed.SuppressCancellationThrow();
    if (!closed) co_return;
    if (_pauseManager) _pauseManager->Pause(false);
    SetVisible(false);
}

}  // namespace game
