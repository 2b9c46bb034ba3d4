/*
 * Decides whether the rating prompt is due, then shows it and waits for it to close. The module's
 * check flag links the two: ShowRateUs needs it set, and TryShowWindow clears it.
 */
#include "game/Meta/RateUs/RateUsController.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/RateUs/RateUsConfig.h"
#include "game/Meta/RateUs/UI/RateUsWindow.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/RateUs/RateUsModule.h"

namespace game {

bool RateUsController::ShowRateUs() {
    return _rateUsModule.ShouldCheckOnMetaLoad() && ShouldShow();
}

bool RateUsController::ShouldShow() {
    if (_rateUsModule.IsRated()) return false;
    if (!_locksResolver.IsUnlocked(_rateUsConfig.Lock)) return false;
    const engine::TimeSpan sinceShown = _timeProvider.GetTime() - _rateUsModule.LastTimeShowed();
    // With an interval of 1 day, exactly 24 hours gives false.
    return sinceShown > engine::TimeSpan::FromDays(_rateUsConfig.MinShowIntervalDays);
}

engine::Task<void> RateUsController::TryShowWindow(engine::CancellationToken cancellation) {
    if (!_uiWindowsManager) co_return;
    engine::Ref<RateUsWindow> window(_uiWindowsManager->Show<RateUsWindow>());
    // Cleared before the wait, so a cancelled wait does not bring the check back.
    _rateUsModule.SetShouldCheckOnMetaLoad(false);
    while (window.Get() && window.Get()->GetObject().ActiveInHierarchy()) {
        // Cancellation comes back as false instead of an exception, and the task ends quietly.
        const bool running = co_await engine::NextFrame(cancellation).SuppressCancellationThrow();
        if (!running) co_return;
    }
}

}  // namespace game
