#pragma once

#include "engine/platform/Application.h"
#include "game/Battle/RunRecord/BattleRunData.h"

namespace game {

// The developer console's endless rerolls and challenges; like every cheat they count only in a
// development build (none without the application).
inline bool InfinityRerollCheatOn(const BattleRunData& run, const engine::Application* application) {
    return run.CheatInfinityReroll && application != nullptr && application->IsDevelopmentBuild();
}

}  // namespace game
