/*
 * Picks the window for a finished run and starts it, handling the special modes first so that only
 * the main and hard modes reach the lose chest check.
 */
#include "game/UI/Results/LoseScreen/ResultScreens.h"

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/IdleMetaChests/ILoseChestSource.h"
#include "game/UI/Results/LoseScreen/IdleLoseScreen.h"
#include "game/UI/Results/LoseScreen/WorldBossLoseScreen.h"

namespace game {

void ResultScreens::ShowLoseScreen(UiWindowsManager& windows, LevelMode mode) {
    if (mode == LevelMode::WorldBoss) {
        windows.Show<WorldBossLoseScreen>().Show(true);
        return;
    }
    if (mode != LevelMode::Main && mode != LevelMode::Hard) {
        windows.Show<ChallengeModeLoseScreen>().Show(true);
        return;
    }
    IdleLoseScreen& screen = windows.Show<IdleLoseScreen>();
    if (mode == LevelMode::Main && _loseChests && _loseChests->CanReceiveLoseChestForFree()) {
        // Shown without animation here, because ShowLoseChest starts the staged steps itself after
        // the reward windows.
        screen.Show(false);
        screen.ShowLoseChest(_loseChests->ReceiveLoseChest()).Forget();
        return;
    }
    screen.Show(true);
}

}  // namespace game
