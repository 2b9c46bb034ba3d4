/*
 * Draws weighted rewards lazily as a coroutine, whose frame holds the generator and the drawn set,
 * so each enumeration starts afresh.
 */
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {

Generator<const RewardWrapperWeighted*> ByWeightRandom::RandomElementsByWeight(
    const RewardWrapperWeightedList& list) {
    std::unordered_set<const RewardWrapperWeighted*> drawn;
    engine::RandomGenerator random;
    for (int i = 0; i < list.DropsCount; ++i) {
        const RewardWrapperWeighted* pick =
            RandomElementByWeight(list.Rewards, random, [&](const RewardWrapperWeighted& reward) {
                // Rewards are told apart by address, so two entries with equal contents count as
                // different.
                return list.ExcludeRepeat && drawn.contains(&reward);
            });
        if (pick == nullptr) continue;
        if (list.ExcludeRepeat) drawn.insert(pick);
        co_yield pick;
    }
}

}  // namespace game
