/*
 * Picks the extra-stat weight table for an artifact rarity and checks the record's values.
 * LinkReferences goes through the same lookup as other callers, so it also proves that the
 * rarities it walks have a table. The first failed check throws, so one problem is reported at a
 * time.
 */
#include "game/Progress/Artifacts/Data/ArtifactsQualityConfig.h"

#include <cstddef>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"

namespace game {

const RarityWeights& ArtifactsQualityConfig::GetArtifactStatWeights(RarityType rarity) const {
    switch (rarity) {
        case RarityType::Common:
            return CommonArtifactStatsWeights;
        case RarityType::Uncommon:
            return UncommonArtifactStatsWeights;
        case RarityType::Rare:
            return RareArtifactStatsWeights;
        case RarityType::Epic:
            return EpicArtifactStatsWeights;
        case RarityType::Legendary:
            return LegendaryArtifactStatsWeights;
        case RarityType::Ultimate:
            return UltimateArtifactStatsWeights;
    }
    // The switch has no default label, so a number cast to RarityType that matches no case ends
    // here.
    throw engine::NotImplementedException("No artifact stat weights for the rarity " +
                                          std::to_string(static_cast<int>(rarity)));
}

void ArtifactsQualityConfig::LinkReferences(IDefinitionsProvider&) {
    const std::string owner(TypeName);
    if (ArtifactsQuality.empty())
        throw engine::InvalidOperationException(owner + ": the field ArtifactsQuality holds no level");
    // The index in the message counts from 0, so ArtifactsQuality[2] means level 3.
    for (std::size_t i = 0; i < ArtifactsQuality.size(); ++i) {
        if (ArtifactsQuality[i].ArtifactsRarityWeights.TotalWeight() <= 0)
            throw engine::InvalidOperationException(owner + ": the field ArtifactsQuality[" +
                                                    std::to_string(i) +
                                                    "].ArtifactsRarityWeights gives no rarity a weight");
    }
    // Needs the values from 1 to Ultimate to be consecutive and each to have a case above; a gap
    // would throw NotImplementedException from the lookup.
    for (int r = 1; r <= static_cast<int>(RarityType::Ultimate); ++r) {
        const auto rarity = static_cast<RarityType>(r);
        if (GetArtifactStatWeights(rarity).TotalWeight() <= 0)
            throw engine::InvalidOperationException(owner + ": the field " + engine::EnumToString(rarity) +
                                                    "ArtifactStatsWeights gives no rarity a weight");
    }
    if (TimePerResource.Seconds() <= 0)
        throw engine::InvalidOperationException(owner +
                                                ": the field TimePerResource must be a positive time");
}

}  // namespace game
