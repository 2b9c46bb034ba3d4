#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/Idle/Rarity/RarityPool.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Data/Idle/Rarity/RarityWeights.h"
#include "game/Progress/Artifacts/Data/ArtifactBaseStat.h"
#include "game/Progress/Artifacts/Data/ArtifactData.h"
#include "game/Progress/Artifacts/Data/ArtifactsMainConfig.h"
#include "game/Progress/Artifacts/Data/ArtifactsQualityConfig.h"
#include "game/Progress/Artifacts/Data/CompactParamStat.h"

namespace game {

class IDefinitionsProvider;

// Rolls new artifacts and rebuilds the effects of stored ones from the current configuration. One at
// the root scope; the state reader finds it in its context. Draws use the engine's global random
// source. Main thread only.
class ArtifactsCreateHelper {
public:
    using Dependencies = engine::TypeList<IDefinitionsProvider&>;
    using ExtraStat = std::pair<RarityType, const RarityPoolEntry*>;

    explicit ArtifactsCreateHelper(IDefinitionsProvider& definitions);
    // Over two configurations the caller keeps. Throws InvalidOperationException, naming the rarity,
    // when the pools cannot give an artifact of some rarity its extra stats.
    ArtifactsCreateHelper(const ArtifactsMainConfig& mainConfig, const ArtifactsQualityConfig& qualityConfig);

    const ArtifactsMainConfig& MainConfig() const { return _main; }
    const ArtifactsQualityConfig& QualityConfig() const { return _quality; }

    // A new artifact of a level around `rouletteLvl`, a slot, a rarity drawn on the settings' weights
    // (pity ignored), a base stat and its extra stats.
    ArtifactData CreateNewArtefact(std::int32_t rouletteLvl,
                                   const ArtifactsRaritySettings& rouletteQuality) const;
    // Rebuilds the effects of a record read from storage. A slot outside Slot1..Slot6 is drawn again and
    // a level below 1 becomes 1; an unknown base stat is drawn again (its id kept); an extra stat whose
    // id the pools lost is dropped. Each repair is logged as a warning.
    void LoadNonSerialisedArtifactInfo(ArtifactData& artifact) const;

    // The levels rouletteLvl - offset .. rouletteLvl + offset with equal chances; the chances of levels
    // below 1 go to the first level of 1 or more.
    std::int32_t RollArtifactLevel(std::int32_t rouletteLvl) const;
    ArtifactType RollArtefactType() const;
    RarityType RollArtefactRarity(const ArtifactsRaritySettings& settings) const;
    const ArtifactBaseStat& RollArtefactBaseStat() const;
    // As many extra stats as the rarity's number, no two sharing a compact stat.
    std::vector<ExtraStat> RollArtefactsExtraStats(RarityType artifactRarity) const;
    // One stat rarity drawn on the weights and one entry of it, among the entries whose compact stats
    // are not in `taken`; {Common, null} when none is left.
    ExtraStat RollExtraStat(const RarityWeights& weights,
                            const std::vector<CompactParamStat>& taken = {}) const;
    // A uniform integer of min..max (a draw of exactly 1 gives max).
    static std::int32_t RollIndexWithWeightsEquivalent(std::int32_t min, std::int32_t max);

    // The base stat of that id, or null.
    const ArtifactBaseStat* LoadBaseStatEffect(const std::string& id) const;
    // The stat rarity and first effect of the pool entry, or none when the id is gone.
    std::optional<std::pair<RarityType, EffectToApply>> LoadExtraStat(RarityType extraStatRarityType,
                                                                      const std::string& extraStatId) const;

    // The compact stats of the entry's parameter boosters.
    static void AppendCompactStats(const RarityPoolEntry& entry, std::vector<CompactParamStat>& stats);

private:
    void CheckPools() const;

    const ArtifactsMainConfig& _main;
    const ArtifactsQualityConfig& _quality;
};

}  // namespace game
