#pragma once

#include <cstdint>

namespace game {

// The summon roulette's saved counters: today's rolls, the rolls since an epic and since a legendary skin
// was offered, and the rolls of the current event.
struct PetSkinsSummonRouletteState {
    std::uint32_t RollCount = 0;
    std::uint32_t EpicPityCounter = 0;
    std::uint32_t LegendaryPityCounter = 0;
    std::uint32_t TotalRollCount = 0;

    void IncreaseEpicPityCounter() { ++EpicPityCounter; }
    void IncreaseLegendaryPityCounter() { ++LegendaryPityCounter; }
    void IncreaseRollCount() {
        ++RollCount;
        ++TotalRollCount;
    }
    void ResetEpicPityCounter() { EpicPityCounter = 0; }
    void ResetLegendaryPityCounter() { LegendaryPityCounter = 0; }
    void ResetRollCount() { RollCount = 0; }
    void Clear() { *this = PetSkinsSummonRouletteState{}; }

    template <class V>
    void Visit(V& v) {
        v("RollCount", RollCount);
        v("EpicPityCounter", EpicPityCounter);
        v("LegendaryPityCounter", LegendaryPityCounter);
        v("TotalRollCount", TotalRollCount);
    }
};

}  // namespace game
