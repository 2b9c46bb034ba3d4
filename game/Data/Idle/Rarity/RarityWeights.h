#pragma once

#include <cstdint>

#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The weight of one rarity in a weighted draw and its pity period (0: no pity for it).
struct RarityWeightData {
    float Weight = 0;
    std::int32_t Pity = 0;

    template <class V>
    void Visit(V& v) {
        v("Weight", Weight);
        v("Pity", Pity);
    }
};

// The weights and pity periods of the six rarities: the rarity draw of loot boxes and of the rarity roll.
// Draws use the engine's global random source.
struct RarityWeights {
    RarityWeightData Common;
    RarityWeightData Uncommon;
    RarityWeightData Rare;
    RarityWeightData Epic;
    RarityWeightData Legendary;
    RarityWeightData Ultimate;

    // The field of `rarityType`. Throws NotImplementedException for a value outside Common..Ultimate.
    const RarityWeightData& GetRarityWeightData(RarityType rarityType) const;
    // The sum of the six weights.
    float TotalWeight() const;
    // The loot draw: the highest rarity whose pity (1 or more) divides `partCount` exactly, else the
    // weighted draw. `partCount` counts the parts produced so far, this one included.
    RarityType GetRandomRarity(std::int32_t partCount) const;
    // The roll draw: the weighted draw, raised to `guaranteedRarity` when its pity is not 0, equals
    // `guaranteeProgress` exactly and the draw fell below it.
    RarityType GetRandomRarity(RarityType guaranteedRarity, std::int32_t guaranteeProgress) const;
    // The pity of `guaranteedRarity` minus `guaranteeProgress`, unclamped.
    std::int32_t GetRollsTillGuarantee(RarityType guaranteedRarity, std::int32_t guaranteeProgress) const;
    // The weighted draw over the six rarities in order: r in [0, total] (both ends), the first rarity
    // whose running sum reaches r; Common when none does.
    RarityType WeightedDraw() const;

    template <class V>
    void Visit(V& v) {
        v("Common", Common);
        v("Uncommon", Uncommon);
        v("Rare", Rare);
        v("Epic", Epic);
        v("Legendary", Legendary);
        v("Ultimate", Ultimate);
    }
};

}  // namespace game
