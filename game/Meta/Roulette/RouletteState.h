#pragma once

#include <cstdint>
#include <vector>

namespace game {

// A roulette's progress, kept in its owner's saved record: the spins applied, the spins since the last
// super reward that counted toward the guarantee, and which fixed rewards were collected (may be shorter
// than the list of fixed rewards).
struct RouletteState {
    std::int32_t TotalRolls = 0;
    std::int32_t PityCounter = 0;
    std::vector<bool> CollectedFixedRewards;

    template <class V>
    void Visit(V& v) {
        v("TotalRolls", TotalRolls);
        v("PityCounter", PityCounter);
        v("CollectedFixedRewards", CollectedFixedRewards);
    }
};

}  // namespace game
