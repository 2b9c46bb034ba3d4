#pragma once

#include "engine/di/TypeList.h"
#include "game/Battle/Run/LevelScenarios/IReviveOffer.h"

namespace game {

class UiWindowsManager;

// The revive offer as the revive window shows it. One per battle scene.
class ReviveOffer : public IReviveOffer {
public:
    using Dependencies = engine::TypeList<UiWindowsManager&>;
    explicit ReviveOffer(UiWindowsManager& windows) : _windows(windows) {}

    engine::Task<bool> WaitForRevive(float countdownTime, engine::CancellationToken token) override;

private:
    UiWindowsManager& _windows;
};

}  // namespace game
