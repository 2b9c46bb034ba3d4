#pragma once

#include "game/Battle/LevelSpace/ILevelScenario.h"

namespace game {

// The meta scene's level has no battle: always finished, never raising its events.
class IdleMetaLevelScenario final : public ILevelScenario {
public:
    void Start(Level&) override {}
    bool ShowExpBar() const override { return false; }
    bool IsFinished() const override { return true; }
    bool ShowExitArrow() const override { return false; }
    void Dispose() override {}
};

}  // namespace game
