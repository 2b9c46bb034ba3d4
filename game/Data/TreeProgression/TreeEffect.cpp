/*
 * Looks up a level's stack total: with AppliedCount [1, 3], level 2 gives 3 and level 3 gives 0.
 */
#include "game/Data/TreeProgression/TreeEffect.h"

#include <cstddef>

namespace game {

std::int32_t TreeEffect::GetCountByLvl(std::int32_t level) const {
    if (AppliedCount.empty() || level < 1 || static_cast<std::size_t>(level) > AppliedCount.size()) return 0;
    return AppliedCount[static_cast<std::size_t>(level - 1)];
}

}  // namespace game
