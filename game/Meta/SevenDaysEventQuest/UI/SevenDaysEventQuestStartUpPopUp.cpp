/*
 * Lets the start-up sequence open the quest window and wait for it. The module decides whether the
 * window may be shown, and the task then ends when the window is no longer active or the wait is
 * cancelled.
 */
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestStartUpPopUp.h"

#include "engine/async/FrameAwaiters.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestModule.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestWindow.h"

namespace game {

bool SevenDaysEventQuestStartUpPopUp::ShouldShowStartUpPopUp() {
    return _module && _module->CanShowWindow();
}

engine::Task<void> SevenDaysEventQuestStartUpPopUp::ShowStartUpPopUp(UiWindowsManager& windows,
                                                                     engine::CancellationToken cancellation) {
    if (!_module) co_return;
    // Shown and awaited here, a frame at a time.
    windows.Show<SevenDaysEventQuestWindow>();
    while (windows.IsActive<SevenDaysEventQuestWindow>()) {
        // Cancellation comes back as false instead of an exception; the task then ends without
        // hiding the window.
        const bool next = co_await engine::NextFrame(cancellation).SuppressCancellationThrow();
        if (!next) co_return;
    }
}

}  // namespace game
