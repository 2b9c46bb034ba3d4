/*
 * Describes the data that the advisor's ratings are computed from. Small key and value entries
 * supply the weights, target entries give the band for a stage of progress, and rank entries split
 * the resulting percentage into ranks. EnhancementHelperConfig gathers them in one record, which
 * EnhancementHelper reads by reference on each call. Every struct offers its fields by name
 * through Visit, so a new field has to be added there as well or visitors will not see it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Data/Idle/Rarity/RarityType.h"
#include "game/Data/Locks/Lock.h"
#include "game/Meta/EnhancementHelper/EnhancementRank.h"
#include "game/Progress/StatChange/GameFeature.h"

namespace game {

struct PartTypeValue {
    // The type is qualified because the field has the same name and would hide it inside the
    // struct.
    game::PartType PartType = game::PartType::Weapon;
    float Value = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("PartType", PartType);
        v("Value", Value);
    }
};

struct PartTierValue {
    game::PartTier PartTier = game::PartTier::Tier1;
    float Value = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("PartTier", PartTier);
        v("Value", Value);
    }
};

// Shared by two lists: RarityValues weighs parts, ArtifactRarityValues weighs artifact effects.
struct RarityValue {
    RarityType Rarity = RarityType::Common;
    float Value = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Value", Value);
    }
};

// The target band of a feature's raw value while the main mode's waves count is below MaxWave.
struct TargetValuesPerChapter {
    // Exclusive: a waves count equal to MaxWave already belongs to the next entry. The last entry
    // also covers all higher counts.
    std::int32_t MaxWave = 0;
    // Rates 0 %.
    float MinValue = 0.0f;
    // Rates 100 %.
    float MaxValue = 0.0f;

    // "Waves [{0},{1}]": from the previous entry's MaxWave + 1 (0 for the first) to this one's.
    static std::string GetChapterWavesLabel(const std::vector<TargetValuesPerChapter>& list,
                                            std::size_t index);

    template <class V>
    void Visit(V& v) {
        v("MaxWave", MaxWave);
        v("MinValue", MinValue);
        v("MaxValue", MaxValue);
    }
};

// A rank reaches up to the MinValue of the next entry. Percentages below the first entry's
// MinValue still get the first rank.
struct EnhancementRankSettings {
    EnhancementRank Rank = EnhancementRank::Terrible;
    // The lowest percentage of the rank.
    float MinValue = 0.0f;
    engine::Color Color = engine::Color::White();

    template <class V>
    void Visit(V& v) {
        v("Rank", Rank);
        v("MinValue", MinValue);
        v("Color", Color);
    }
};

// Each feature may appear once in the record's list; Check refuses a repetition.
struct FeatureSetting {
    GameFeature Feature = GameFeature::Parts;
    engine::SpritePtr Icon;

    template <class V>
    void Visit(V& v) {
        v("Feature", Feature);
        v("Icon", Icon);
    }
};

// The advisor's weights, target bands by progress and rank thresholds.
class EnhancementHelperConfig final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Meta.EnhancementHelper.EnhancementHelperConfig";

    // Guards the advisor as a whole, not a single feature.
    std::shared_ptr<Lock> AvailabilityLock;
    // Ascending by MinValue.
    std::vector<EnhancementRankSettings> RankValues;
    // In display order.
    std::vector<FeatureSetting> FeatureSettings;
    // Factor for each part type. A visited part whose type has no entry makes the Parts rating
    // throw, so new types need a row here; the same holds for PartTiers.
    std::vector<PartTypeValue> PartTypes;
    std::vector<PartTierValue> PartTiers;
    // Multiplied into each part's product together with ValuePerLevel, so leaving either at its
    // default of 0 makes the whole Parts value 0.
    float ValuePerStar = 0.0f;
    float ValuePerLevel = 0.0f;
    std::vector<TargetValuesPerChapter> TargetValuesParts;
    // Measured in currency spent, as no weight is applied to the tree.
    std::vector<TargetValuesPerChapter> TargetValuesTree;
    // Added once for each part, with no other factor.
    std::vector<RarityValue> RarityValues;
    std::vector<TargetValuesPerChapter> TargetValuesRarity;
    float ValuePerAdBuffLevel = 0.0f;
    std::vector<TargetValuesPerChapter> TargetValuesAdBuffs;
    float ValuePerCollectable = 0.0f;
    std::vector<TargetValuesPerChapter> TargetValuesCollectables;
    // Added for each equipped pet, whatever its level.
    float ValuePerPet = 0.0f;
    // Multiplied by the Lvl() of each equipped pet and added to the ValuePerPet share.
    float ValuePerCopy = 0.0f;
    std::vector<TargetValuesPerChapter> TargetValuesPets;
    float ValuePerLevelUp = 0.0f;
    std::vector<TargetValuesPerChapter> TargetValuesGoldenUpgrade;
    // Multiplied by the level total of the attuned artifacts.
    float ValuePerArtifactLevel = 0.0f;
    std::vector<RarityValue> ArtifactRarityValues;
    std::vector<TargetValuesPerChapter> TargetValuesArtifacts;
    // Multiplied with ValuePerPartMasteryBuffs into one product, so a 0 in either makes the raw
    // value 0.
    float ValuePerGlobalJourney = 0.0f;
    float ValuePerPartMasteryBuffs = 0.0f;
    std::vector<TargetValuesPerChapter> TargetValuesCombatMastery;

    // Throws InvalidOperationException naming the record and the field when RankValues is empty or
    // FeatureSettings lists a feature twice: the advisor's window keeps one row per feature.
    void Check() const;

    template <class V>
    void Visit(V& v) {
        v("AvailabilityLock", AvailabilityLock);
        v("RankValues", RankValues);
        v("FeatureSettings", FeatureSettings);
        v("PartTypes", PartTypes);
        v("PartTiers", PartTiers);
        v("ValuePerStar", ValuePerStar);
        v("ValuePerLevel", ValuePerLevel);
        v("TargetValuesParts", TargetValuesParts);
        v("TargetValuesTree", TargetValuesTree);
        v("RarityValues", RarityValues);
        v("TargetValuesRarity", TargetValuesRarity);
        v("ValuePerAdBuffLevel", ValuePerAdBuffLevel);
        v("TargetValuesAdBuffs", TargetValuesAdBuffs);
        v("ValuePerCollectable", ValuePerCollectable);
        v("TargetValuesCollectables", TargetValuesCollectables);
        v("ValuePerPet", ValuePerPet);
        v("ValuePerCopy", ValuePerCopy);
        v("TargetValuesPets", TargetValuesPets);
        v("ValuePerLevelUp", ValuePerLevelUp);
        v("TargetValuesGoldenUpgrade", TargetValuesGoldenUpgrade);
        v("ValuePerArtifactLevel", ValuePerArtifactLevel);
        v("ArtifactRarityValues", ArtifactRarityValues);
        v("TargetValuesArtifacts", TargetValuesArtifacts);
        v("ValuePerGlobalJourney", ValuePerGlobalJourney);
        v("ValuePerPartMasteryBuffs", ValuePerPartMasteryBuffs);
        v("TargetValuesCombatMastery", TargetValuesCombatMastery);
    }
};

}  // namespace game
