/*
 * Raises follower amounts by a chapter multiplier in hard mode.
 */
#include "game/Progress/GameResources/ResourceScaling/FollowerResourceScaler.h"

#include <algorithm>

namespace game {

void FollowerResourceScaler::Scale(double& count) {
    if (_levelDataHolder.Mode != LevelMode::Hard) return;
    const auto& multipliers = _config.Multipliers();
    if (multipliers.empty()) return;
    // With three multipliers, chapter index 5 reads entry 2 and index -1 reads entry 0.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(_levelDataHolder.ChapterIndex, 0)),
                                       multipliers.size() - 1);
    count *= std::max(multipliers[index], 1.0f);
}

}  // namespace game
