/*
 * Answers a revive offer by showing the window and returning its task unchanged, with the caller's
 * token passed through.
 */
#include "game/UI/Revive/ReviveOffer.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Revive/ReviveWindow.h"

namespace game {

engine::Task<bool> ReviveOffer::WaitForRevive(float countdownTime, engine::CancellationToken token) {
    return _windows.Show<ReviveWindow>().WaitForRevive(countdownTime, token);
}

}  // namespace game
