#pragma once

#include "engine/di/TypeList.h"
#include "game/Progress/Levels/Loading/IResultScreens.h"

namespace game {

class ILoseChestSource;

// Opens the result screen of a run's level mode: IdleLoseScreen for the main and hard modes,
// WorldBossLoseScreen for the world boss, ChallengeModeLoseScreen for the others. In the main mode a
// free lose chest is received first and its rewards come before the staged animation.
class ResultScreens final : public IResultScreens {
public:
    using Interfaces = engine::TypeList<IResultScreens>;
    using Dependencies = engine::TypeList<ILoseChestSource*>;
    explicit ResultScreens(ILoseChestSource* loseChests) : _loseChests(loseChests) {}

    void ShowLoseScreen(UiWindowsManager& windows, LevelMode mode) override;

private:
    ILoseChestSource* _loseChests;
};

}  // namespace game
