#include "game/Meta/Calendar/UI/LoginRewardStartUpPopUp.h"

#include <vector>

#include "engine/async/FrameAwaiters.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/Calendar/UI/LoginRewardWindow.h"

namespace game {

bool LoginRewardStartUpPopUp::ShouldShowStartUpPopUp() {
    return _module && _module->HasUnclaimedRewards();
}

engine::Task<void> LoginRewardStartUpPopUp::ShowStartUpPopUp(UiWindowsManager& windows,
                                                             engine::CancellationToken cancellation) {
    if (!_module) co_return;
    const std::vector<const LoginRewardConfig*> calendars = _module->GetLoginRewardsToDisplay();
    for (const LoginRewardConfig* calendar : calendars) {
        if (!calendar || !_module->HasUnclaimedRewards(*calendar)) continue;
        // Shown and awaited here, a frame at a time, rather than through a nested task: the window's
        // parameters are consumed before the first suspension.
        windows.Show<LoginRewardWindow, LoginRewardWindowShowData>(LoginRewardWindowShowData(calendar), true);
        while (windows.IsActive<LoginRewardWindow>()) {
            const bool next = co_await engine::NextFrame(cancellation).SuppressCancellationThrow();
            if (!next) co_return;
        }
        if (cancellation.IsCancellationRequested()) co_return;
    }
}

}  // namespace game
