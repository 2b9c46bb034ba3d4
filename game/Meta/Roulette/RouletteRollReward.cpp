/*
 * Gives a spin's outcome as text through its resource reward; an outcome holding only a wrapper
 * throws.
 */
#include "game/Meta/Roulette/RouletteRollReward.h"

#include "engine/core/Exceptions.h"

namespace game {

std::string RouletteRollReward::ToString() const {
    if (!ResourceReward) throw engine::InvalidOperationException("RouletteRollReward is null");
    return ResourceReward->ToString();
}

}  // namespace game
