/*
 * Checks the roulette's table and throws at the first problem: no sets at all, or a set without
 * rewards. FixedRewards is not checked, so an empty list of first rolls passes.
 */
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void LoseScreenRouletteConfig::Validate() const {
    const std::string table(TypeName);
    if (RewardsSets.empty()) throw engine::InvalidOperationException(table + ": RewardsSets is empty");
    for (std::size_t i = 0; i < RewardsSets.size(); ++i) {
        if (RewardsSets[i].Rewards.empty())
            throw engine::InvalidOperationException(table + ": RewardsSets[" + std::to_string(i) +
                                                    "] has no rewards");
    }
}

}  // namespace game
