/*
 * Turns a total experience into a level by scanning the row's thresholds in order.
 */
#include "game/Data/Idle/Parts/PartExpConfig.h"

namespace game {

const std::vector<std::int32_t>& PartExpConfig::Thresholds() const {
    static const std::vector<std::int32_t> none;
    return NeedExp ? *NeedExp : none;
}

std::int32_t PartExpConfig::LevelOf(std::int32_t totalExp) const {
    const std::vector<std::int32_t>& thresholds = Thresholds();
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // The test is strict: with thresholds 10 and 30, a total of 9 gives level 0, 10 gives 1
        // and 30 gives 2.
        if (thresholds[i] > totalExp) return static_cast<std::int32_t>(i);
    }
    return static_cast<std::int32_t>(thresholds.size());
}

}  // namespace game
