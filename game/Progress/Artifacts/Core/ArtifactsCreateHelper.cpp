/*
 * Rolls new artifacts and restores those parts of saved ones that are looked up in the
 * configuration. Construction checks the pools first, since the rolls rely on a filled base stat
 * pool and enough distinct extra stats. A new artifact gets its level, type, rarity and base stat,
 * and the rarity then decides how many extra stats follow and with which weights. Loading starts
 * from saved ids, finds their pool entries and sets the effects anew. Rolls and lookups work with
 * pointers into the pools, so the pools must not change meanwhile.
 */
#include "game/Progress/Artifacts/Core/ArtifactsCreateHelper.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"

namespace game {

namespace {

// Relies on the rarity values running from 0 to Ultimate without gaps: the loops below cast each
// number under this count to a RarityType, and RollExtraStat uses it as an array size.
constexpr int RarityCount = static_cast<int>(RarityType::Ultimate) + 1;

// One shared stat is enough to rule an entry out. Effects without a booster, or whose booster
// modifies no parameters, are passed over, so an entry made up of them never clashes.
bool Clashes(const RarityPoolEntry& entry, const std::vector<CompactParamStat>& taken) {
    for (const EffectToApply& effect : entry.Effects) {
        const BoosterEffectData* booster = effect.Effect.Get();
        const ModifyingParametersBoosterData* modifier = booster ? booster->AsParametersModifier() : nullptr;
        if (!modifier) continue;
        if (std::find(taken.begin(), taken.end(), CompactParamStat::From(*modifier)) != taken.end())
            return true;
    }
    return false;
}

}  // namespace

ArtifactsCreateHelper::ArtifactsCreateHelper(IDefinitionsProvider& definitions)
    : ArtifactsCreateHelper(definitions.Get<ArtifactsMainConfig>(),
                            definitions.Get<ArtifactsQualityConfig>()) {}

ArtifactsCreateHelper::ArtifactsCreateHelper(const ArtifactsMainConfig& mainConfig,
                                             const ArtifactsQualityConfig& qualityConfig)
    : _main(mainConfig), _quality(qualityConfig) {
    CheckPools();
}

// Counts distinct stats, not entries, because entries with a stat in common exclude each other
// during a roll: three entries that all modify the same single stat can give an artifact just one.
// The loop starts at 1, so the lowest rarity is not checked.
void ArtifactsCreateHelper::CheckPools() const {
    if (_main.BaseStatPool.empty())
        throw engine::InvalidOperationException(std::string(ArtifactsMainConfig::TypeName) +
                                                ": the field BaseStatPool holds no base stat");
    for (int r = 1; r < RarityCount; ++r) {
        const auto rarity = static_cast<RarityType>(r);
        const RarityWeights& weights = _quality.GetArtifactStatWeights(rarity);
        std::vector<CompactParamStat> distinct;
        for (int s = 0; s < RarityCount; ++s) {
            const auto statRarity = static_cast<RarityType>(s);
            // Mirrors RollExtraStat, which does not draw a stat rarity without a positive weight;
            // counting its entries here would let a configuration pass on stats that no roll can
            // reach.
            if (weights.GetRarityWeightData(statRarity).Weight <= 0) continue;
            for (const RarityPoolEntry& entry : _main.ExtraStatsPool[statRarity]) {
                std::vector<CompactParamStat> stats;
                AppendCompactStats(entry, stats);
                for (const CompactParamStat& stat : stats)
                    if (std::find(distinct.begin(), distinct.end(), stat) == distinct.end())
                        distinct.push_back(stat);
            }
        }
        if (distinct.size() < static_cast<std::size_t>(ArtifactsMainConfig::GetExtraStatsCount(rarity)))
            throw engine::InvalidOperationException(
                std::string(ArtifactsMainConfig::TypeName) + ": the field ExtraStatsPool gives a " +
                engine::EnumToString(rarity) + " artifact " + std::to_string(distinct.size()) +
                " distinct stats; it needs " +
                std::to_string(ArtifactsMainConfig::GetExtraStatsCount(rarity)));
    }
}

void ArtifactsCreateHelper::AppendCompactStats(const RarityPoolEntry& entry,
                                               std::vector<CompactParamStat>& stats) {
    for (const EffectToApply& effect : entry.Effects) {
        const BoosterEffectData* booster = effect.Effect.Get();
        if (const ModifyingParametersBoosterData* modifier =
                booster ? booster->AsParametersModifier() : nullptr)
            stats.push_back(CompactParamStat::From(*modifier));
    }
}

// Both ends can be returned. Each value gets an equal slice of the span from 0 to 1, and the first
// running total to reach the draw wins: for 0 to 3 the slices are 0.25, so a draw of 0.6 passes
// 0.25 and 0.5 and returns 2.
std::int32_t ArtifactsCreateHelper::RollIndexWithWeightsEquivalent(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    const float draw = engine::Random::Range(0.0f, 1.0f);
    const float weight = 1.0f / static_cast<float>(max - min + 1);
    float total = 0;
    for (std::int32_t i = min; i < max; ++i) {
        total += weight;
        if (total >= draw) return i;
    }
    // The last entry takes whatever rounding left short of 1.
    return max;
}

// The levels within the offset weigh the same, but those below 1 are not returned and their share
// falls to the first valid one. For roulette level 1 and offset 2, each of -1 to 3 weighs 0.2, so
// level 1 has a chance of 0.6 and levels 2 and 3 have 0.2 each.
std::int32_t ArtifactsCreateHelper::RollArtifactLevel(std::int32_t rouletteLvl) const {
    const std::int32_t offset = std::max(0, _main.ArtifactLevelOffset);
    const std::int32_t low = rouletteLvl - offset;
    const std::int32_t high = std::max(1, rouletteLvl + offset);
    const float weight = 1.0f / static_cast<float>(2 * offset + 1);
    const float draw = engine::Random::Range(0.0f, 1.0f);
    float total = 0;
    for (std::int32_t level = low; level < high; ++level) {
        total += weight;
        if (level < 1) continue;
        if (total >= draw) return level;
    }
    return high;
}

ArtifactType ArtifactsCreateHelper::RollArtefactType() const {
    return static_cast<ArtifactType>(RollIndexWithWeightsEquivalent(1, 6));
}

RarityType ArtifactsCreateHelper::RollArtefactRarity(const ArtifactsRaritySettings& settings) const {
    // The weighted draw alone: an artifact table's pity would force its rarity on every roll.
    return settings.ArtifactsRarityWeights.WeightedDraw();
}

const ArtifactBaseStat& ArtifactsCreateHelper::RollArtefactBaseStat() const {
    // CheckPools has ruled out an empty pool. With one, last would be -1, the roll would return 0
    // and the access would read past the end.
    const auto last = static_cast<std::int32_t>(_main.BaseStatPool.size()) - 1;
    return _main.BaseStatPool[static_cast<std::size_t>(RollIndexWithWeightsEquivalent(0, last))];
}

// Draws in two steps, first a stat rarity, then an entry within it, leaving out whatever clashes
// with the stats already taken. The entry is null when no rarity with a positive weight has a free
// one, so callers must test it before use.
ArtifactsCreateHelper::ExtraStat ArtifactsCreateHelper::RollExtraStat(
    const RarityWeights& weights, const std::vector<CompactParamStat>& taken) const {
    // Per stat rarity, the weight of its entries still free; a rarity with none left is not drawn.
    std::array<float, RarityCount> rarityWeights{};
    float rarityTotal = 0;
    for (int s = 0; s < RarityCount; ++s) {
        const auto statRarity = static_cast<RarityType>(s);
        const float w = weights.GetRarityWeightData(statRarity).Weight;
        if (w <= 0) continue;
        for (const RarityPoolEntry& entry : _main.ExtraStatsPool[statRarity]) {
            if (!Clashes(entry, taken)) {
                rarityWeights[static_cast<std::size_t>(s)] = w;
                rarityTotal += w;
                break;
            }
        }
    }
    if (rarityTotal <= 0) return {RarityType::Common, nullptr};
    const float rarityDraw = engine::Random::Range(0.0f, rarityTotal);
    int chosen = -1;
    float sum = 0;
    for (int s = 0; s < RarityCount; ++s) {
        // Without this skip a draw of exactly 0 would satisfy the comparison below at a rarity of
        // weight 0 and choose one that has no free entry.
        if (rarityWeights[static_cast<std::size_t>(s)] <= 0) continue;
        chosen = s;
        sum += rarityWeights[static_cast<std::size_t>(s)];
        if (rarityDraw <= sum) break;
    }
    const auto statRarity = static_cast<RarityType>(chosen);
    const std::vector<RarityPoolEntry>& entries = _main.ExtraStatsPool[statRarity];
    float entryTotal = 0;
    std::size_t free = 0;
    for (const RarityPoolEntry& entry : entries) {
        if (Clashes(entry, taken)) continue;
        entryTotal += std::max(0.0f, entry.Weight);
        ++free;
    }
    // Entries without weights are drawn uniformly.
    const bool uniform = entryTotal <= 0;
    // Weights 1 and 3 give a range of 0 to 4, and a draw of 2.5 passes the sum 1 and stops at 4,
    // the second entry. Without weights each free entry counts as 1, so among three of them a draw
    // of 1.4 also gives the second.
    const float entryDraw = engine::Random::Range(0.0f, uniform ? static_cast<float>(free) : entryTotal);
    const RarityPoolEntry* last = nullptr;
    sum = 0;
    for (const RarityPoolEntry& entry : entries) {
        if (Clashes(entry, taken)) continue;
        last = &entry;
        sum += uniform ? 1.0f : std::max(0.0f, entry.Weight);
        if (entryDraw <= sum) break;
    }
    return {statRarity, last};
}

std::vector<ArtifactsCreateHelper::ExtraStat> ArtifactsCreateHelper::RollArtefactsExtraStats(
    RarityType artifactRarity) const {
    std::vector<ExtraStat> stats;
    const std::int32_t count = ArtifactsMainConfig::GetExtraStatsCount(artifactRarity);
    if (count == 0) return stats;
    const RarityWeights& weights = _quality.GetArtifactStatWeights(artifactRarity);
    std::vector<CompactParamStat> taken;
    stats.reserve(static_cast<std::size_t>(count));
    while (static_cast<std::int32_t>(stats.size()) < count) {
        const ExtraStat stat = RollExtraStat(weights, taken);
        // The start-up check makes this unreachable; a configuration changed in code gets fewer stats.
        if (!stat.second) break;
        // The parameter stats of the chosen entry are blocked before the next roll, which keeps
        // later entries from bringing the same stat again.
        AppendCompactStats(*stat.second, taken);
        stats.push_back(stat);
    }
    return stats;
}

// The order matters: the rarity fixes the number and weights of the extra stats, and the level
// sets the stacks of the base stat. An extra stat takes the first effect of its pool entry, as
// LoadExtraStat does; the two must stay alike for a saved artifact to load with the effect it was
// created with.
ArtifactData ArtifactsCreateHelper::CreateNewArtefact(std::int32_t rouletteLvl,
                                                      const ArtifactsRaritySettings& rouletteQuality) const {
    const std::int32_t level = RollArtifactLevel(rouletteLvl);
    const ArtifactType type = RollArtefactType();
    const RarityType rarity = RollArtefactRarity(rouletteQuality);
    const ArtifactBaseStat& base = RollArtefactBaseStat();
    std::vector<ArtifactStatData> extras;
    for (const auto& [statRarity, entry] : RollArtefactsExtraStats(rarity))
        extras.emplace_back(statRarity, entry->Id,
                            entry->Effects.empty() ? EffectToApply() : entry->Effects.front());
    return ArtifactData(level, type, rarity,
                        ArtifactStatData(RarityType::Common, base.Id,
                                         EffectToApply(base.Booster.Get(), base.StacksAt(level))),
                        std::move(extras));
}

const ArtifactBaseStat* ArtifactsCreateHelper::LoadBaseStatEffect(const std::string& id) const {
    for (const ArtifactBaseStat& stat : _main.BaseStatPool)
        if (stat.Id == id) return &stat;
    return nullptr;
}

std::optional<std::pair<RarityType, EffectToApply>> ArtifactsCreateHelper::LoadExtraStat(
    RarityType extraStatRarityType, const std::string& extraStatId) const {
    // The rarity can come from a save and hold any number, so it is checked before it is used to
    // look into a pool.
    if (extraStatRarityType < RarityType::Common || extraStatRarityType > RarityType::Ultimate)
        return std::nullopt;
    const RarityPoolEntry* entry = _main.ExtraStatsPool.Find(extraStatRarityType, extraStatId);
    if (!entry) return std::nullopt;
    return std::pair{extraStatRarityType, entry->Effects.empty() ? EffectToApply() : entry->Effects.front()};
}

// Saved values that do not fit are replaced or dropped with a warning instead of failing the load.
// Effects are taken from the current pools, so a changed configuration also changes existing
// artifacts.
void ArtifactsCreateHelper::LoadNonSerialisedArtifactInfo(ArtifactData& artifact) const {
    if (artifact.ArtifactType < ArtifactType::Slot1 || artifact.ArtifactType > ArtifactType::Slot6) {
        engine::Log::Warning("A saved artifact has no slot (" +
                             std::to_string(static_cast<int>(artifact.ArtifactType)) +
                             "); it gets a new one");
        artifact.ArtifactType = RollArtefactType();
    }
    // Must come before the base stat's effect is set, because StacksAt is given this level.
    if (artifact.Lvl < 1) {
        engine::Log::Warning("A saved artifact has the level " + std::to_string(artifact.Lvl) +
                             "; it becomes 1");
        artifact.Lvl = 1;
    }
    if (artifact.RarityType < RarityType::Common || artifact.RarityType > RarityType::Ultimate) {
        engine::Log::Warning("A saved artifact has the rarity " +
                             std::to_string(static_cast<int>(artifact.RarityType)) + "; it becomes Common");
        artifact.RarityType = RarityType::Common;
    }
    const ArtifactBaseStat* base = LoadBaseStatEffect(artifact.BaseStat.Id);
    if (!base) {
        engine::Log::Warning("The base stat \"" + artifact.BaseStat.Id +
                             "\" of a saved artifact is gone from the pool; another is drawn");
        base = &RollArtefactBaseStat();
    }
    artifact.BaseStat.SetEffect(EffectToApply(base->Booster.Get(), base->StacksAt(artifact.Lvl)));
    std::vector<ArtifactStatData> kept;
    kept.reserve(artifact.ExtraStats.size());
    // Stats that are not found are dropped without a replacement, so an artifact can end with
    // fewer extra stats than it was saved with; the others keep their order.
    for (ArtifactStatData& stat : artifact.ExtraStats) {
        auto loaded = LoadExtraStat(stat.RarityType, stat.Id);
        if (!loaded) {
            engine::Log::Warning("The extra stat \"" + stat.Id +
                                 "\" of a saved artifact is gone from the pools; it is dropped");
            continue;
        }
        stat.SetRarity(loaded->first);
        stat.SetEffect(std::move(loaded->second));
        kept.push_back(std::move(stat));
    }
    artifact.ExtraStats = std::move(kept);
}

}  // namespace game
