/*
 * Draws a rarity by weight, with two separate pity rules on top. The loot draw tests pity first
 * and draws only when no period matches, while the roll draw always draws and may then raise the
 * result. Neither keeps a counter: the caller passes the progress in.
 */
#include "game/Data/Idle/Rarity/RarityWeights.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"

namespace game {

const RarityWeightData& RarityWeights::GetRarityWeightData(RarityType rarityType) const {
    switch (rarityType) {
        case RarityType::Common:
            return Common;
        case RarityType::Uncommon:
            return Uncommon;
        case RarityType::Rare:
            return Rare;
        case RarityType::Epic:
            return Epic;
        case RarityType::Legendary:
            return Legendary;
        case RarityType::Ultimate:
            return Ultimate;
    }
    throw engine::NotImplementedException("No rarity weights for the rarity " +
                                          std::to_string(static_cast<std::int32_t>(rarityType)));
}

float RarityWeights::TotalWeight() const {
    return Common.Weight + Uncommon.Weight + Rare.Weight + Epic.Weight + Legendary.Weight + Ultimate.Weight;
}

RarityType RarityWeights::WeightedDraw() const {
    const float r = engine::Random::Range(0.0f, TotalWeight());
    float sum = 0;
    for (int rarity = 0; rarity <= static_cast<int>(RarityType::Ultimate); ++rarity) {
        sum += GetRarityWeightData(static_cast<RarityType>(rarity)).Weight;
        // With weights 70, 20 and 10 for the first three rarities, r = 85 passes the sum 70 and
        // meets 90, giving Uncommon.
        if (r <= sum) return static_cast<RarityType>(rarity);
    }
    return RarityType::Common;
}

RarityType RarityWeights::GetRandomRarity(std::int32_t partCount) const {
    // Goes from the top down so that the best matching rarity wins: with pity 10 for Epic and 30
    // for Legendary, part 30 gives Legendary and part 20 gives Epic.
    for (int rarity = static_cast<int>(RarityType::Ultimate); rarity >= 0; --rarity) {
        const std::int32_t pity = GetRarityWeightData(static_cast<RarityType>(rarity)).Pity;
        // The test for 1 or more comes first, as it also keeps the remainder from dividing by
        // zero.
        if (pity >= 1 && partCount % pity == 0) return static_cast<RarityType>(rarity);
    }
    return WeightedDraw();
}

RarityType RarityWeights::GetRandomRarity(RarityType guaranteedRarity, std::int32_t guaranteeProgress) const {
    const RarityType drawn = WeightedDraw();
    const std::int32_t pity = GetRarityWeightData(guaranteedRarity).Pity;
    // A better draw is kept: with Rare guaranteed, a drawn Epic stays Epic.
    if (pity != 0 && guaranteeProgress == pity && drawn < guaranteedRarity) return guaranteedRarity;
    return drawn;
}

std::int32_t RarityWeights::GetRollsTillGuarantee(RarityType guaranteedRarity,
                                                  std::int32_t guaranteeProgress) const {
    // Pity 10 at progress 7 leaves 3 rolls; a rarity without pity gives zero or a negative number.
    return GetRarityWeightData(guaranteedRarity).Pity - guaranteeProgress;
}

}  // namespace game
