/*
 * Fills a roll's preallocated slots one spin at a time, with _filled as the write position.
 */
#include "game/Meta/Roulette/RouletteRollResult.h"

#include <utility>

#include "engine/core/Exceptions.h"

namespace game {

// A negative count gives an empty result; cast unclamped to size_t, it would ask for a huge
// vector.
RouletteRollResult::RouletteRollResult(std::int32_t count)
    : Rewards(static_cast<std::size_t>(count < 0 ? 0 : count)) {}

// The size check comes first, so a refused add changes nothing. Spins landing on cells 5, 2, 7
// leave FirstRewardIndex at 5.
void RouletteRollResult::Add(std::shared_ptr<const RouletteRollReward> reward, std::int32_t index) {
    if (static_cast<std::size_t>(_filled) >= Rewards.size())
        throw engine::InvalidOperationException("The roll result holds no more spins");
    if (_filled == 0) FirstRewardIndex = index;
    Rewards[static_cast<std::size_t>(_filled++)] = std::move(reward);
}

void RouletteRollResult::Add(const ResourceRewardData& reward, std::int32_t index) {
    Add(std::make_shared<const RouletteRollReward>(reward), index);
}

}  // namespace game
