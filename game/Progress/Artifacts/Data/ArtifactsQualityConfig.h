#pragma once

#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Data/Idle/Rarity/RarityWeights.h"
#include "game/Data/SerializedTime.h"
#include "game/Progress/Artifacts/Data/ArtifactsRaritySettings.h"

namespace game {

// The quality levels of the roulette (entry i is level i + 1), the extra-stat rarity weights of each
// artifact rarity and the time one sand removes from an upgrade.
class ArtifactsQualityConfig final : public IDefinitionSingle, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Meta.Artifacts.Data.ArtifactsQualityConfig";

    std::vector<ArtifactsRaritySettings> ArtifactsQuality;
    RarityWeights CommonArtifactStatsWeights;
    RarityWeights UncommonArtifactStatsWeights;
    RarityWeights RareArtifactStatsWeights;
    RarityWeights EpicArtifactStatsWeights;
    RarityWeights LegendaryArtifactStatsWeights;
    RarityWeights UltimateArtifactStatsWeights;
    SerializedTime TimePerResource;

    // The extra-stat weights of an artifact of `rarity`. Throws NotImplementedException outside
    // Common..Ultimate.
    const RarityWeights& GetArtifactStatWeights(RarityType rarity) const;

    // Checks that there is a level, that every level has weights and that a sand removes time.
    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("ArtifactsQuality", ArtifactsQuality);
        v("CommonArtifactStatsWeights", CommonArtifactStatsWeights);
        v("UncommonArtifactStatsWeights", UncommonArtifactStatsWeights);
        v("RareArtifactStatsWeights", RareArtifactStatsWeights);
        v("EpicArtifactStatsWeights", EpicArtifactStatsWeights);
        v("LegendaryArtifactStatsWeights", LegendaryArtifactStatsWeights);
        v("UltimateArtifactStatsWeights", UltimateArtifactStatsWeights);
        v("TimePerResource", TimePerResource);
    }
};

}  // namespace game
