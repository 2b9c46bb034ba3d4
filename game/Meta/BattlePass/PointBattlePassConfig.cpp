/*
 * Serves a point pass's steps as interface pointers and checks that their levels strictly rise.
 */
#include "game/Meta/BattlePass/PointBattlePassConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

const std::vector<const IBattlePassStep*>& PointBattlePassConfig::Steps() const {
    if (_steps.size() != steps.size()) {
        _steps.clear();
        for (const PointBattlePassStep& step : steps) _steps.push_back(&step);
    }
    return _steps;
}

void PointBattlePassConfig::Validate() const {
    // Starting at 1 lets an empty or one-step list pass. Levels 1, 3, 3 throw at steps[2]; gaps
    // such as 1, 3, 7 are accepted.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (steps[i].level <= steps[i - 1].level) {
            throw engine::InvalidOperationException(
                "Battle pass config " + AssetName() + ": steps[" + std::to_string(i) + "].level " +
                std::to_string(steps[i].level) + " does not follow level " +
                std::to_string(steps[i - 1].level));
        }
    }
}

}  // namespace game
