/*
 * Decides from the tasks controller's state whether the end window is due, then shows it and polls
 * once a frame until the windows manager no longer reports it active.
 */
#include "game/Meta/MiniEvents/UI/MiniEventRewardsStartUpPopUp.h"

#include "engine/async/FrameAwaiters.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/Meta/MiniEvents/UI/MiniEventEndWindow.h"

namespace game {

bool MiniEventRewardsStartUpPopUp::ShouldShowStartUpPopUp() {
    // A previous event that is no longer configured has nothing the window could grant.
    return _module && _module->TasksController().HasPreviousEventUnclaimedRewards() &&
           _module->PreviousEvent();
}

engine::Task<void> MiniEventRewardsStartUpPopUp::ShowStartUpPopUp(UiWindowsManager& windows,
                                                                  engine::CancellationToken cancellation) {
    windows.Show<MiniEventEndWindow>();
    while (windows.IsActive<MiniEventEndWindow>()) {
        // A cancelled wait yields false and does not throw, so the polling simply ends.
        const bool next = co_await engine::NextFrame(cancellation).SuppressCancellationThrow();
        if (!next) co_return;
    }
}

}  // namespace game
