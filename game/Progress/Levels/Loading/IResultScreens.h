#pragma once

#include "game/Data/LevelMode.h"

namespace game {

class UiWindowsManager;

// The result screen that closes a run, as the run's end sees it: shown for the run's level mode, after
// the run's end was published and the game paused.
class IResultScreens {
public:
    virtual ~IResultScreens() = default;
    virtual void ShowLoseScreen(UiWindowsManager& windows, LevelMode mode) = 0;
};

}  // namespace game
