#include "game/Meta/EnhancementHelper/EnhancementHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Inventory/InventoryTabsLockConfig.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/LevelMode.h"
#include "game/Meta/Collectables/CollectablesModule.h"
#include "game/Meta/EquipmentSystem/EquipmentModule.h"
#include "game/Meta/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Meta/Locks/LocksResolver.h"
#include "game/Meta/Parts/PartsUpgradeModule.h"

namespace game {

namespace {

[[noreturn]] void ThrowMissingModule(GameFeature feature, std::string_view module) {
    throw engine::InvalidOperationException("Rating " + std::string(engine::EnumName(feature)) + " needs " +
                                            std::string(module) + ", which is not installed");
}

// The value of the first entry whose key is `key`; a missing key names record and list.
template <class TEntry, class TKey, class TGetKey>
float ValueOf(const std::vector<TEntry>& entries, TKey key, TGetKey getKey, const std::string& record,
              std::string_view list) {
    for (const TEntry& entry : entries) {
        if (getKey(entry) == key) return entry.Value;
    }
    throw engine::KeyNotFoundException(record + " has no " + std::string(list) + " entry for " +
                                       std::string(engine::EnumName(key)));
}

bool ApproximatelyEqual(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

EnhancementHelper::EnhancementHelper(const EnhancementHelperConfig& config, EquipmentModule& equipment,
                                     LevelPassStatisticModule& levelPassStatistic,
                                     LocksResolver& locksResolver,
                                     const InventoryTabsLockConfig& inventoryTabsLockConfig,
                                     PartsUpgradeModule& partsUpgrade, LimitedEventModule& limitedEventModule,
                                     CollectablesModule& collectables)
    : _config(config),
      _equipment(equipment),
      _levelPassStatistic(levelPassStatistic),
      _locksResolver(locksResolver),
      _inventoryTabsLockConfig(inventoryTabsLockConfig),
      _partsUpgrade(partsUpgrade),
      _limitedEventModule(limitedEventModule),
      _collectables(collectables) {}

EnhancementEvaluation EnhancementHelper::Evaluate(GameFeature feature) {
    switch (feature) {
        case GameFeature::Rarity:
            return GetFinalEvaluation(RarityValue(), _config.TargetValuesRarity);
        case GameFeature::Parts:
            return GetFinalEvaluation(PartsValue(), _config.TargetValuesParts);
        case GameFeature::Tree:
            ThrowMissingModule(feature, "TreeProgressionModule");
        case GameFeature::AdBuffs:
            ThrowMissingModule(feature, "AdBuffModule");
        case GameFeature::Collectables:
            return GetFinalEvaluation(
                _config.ValuePerCollectable * static_cast<float>(_collectables.GetTotalCollectableCount()),
                _config.TargetValuesCollectables);
        case GameFeature::Pets:
            ThrowMissingModule(feature, "PetController");
        case GameFeature::GoldenUpgrade:
            ThrowMissingModule(feature, "GoldenUpgradeModule");
        case GameFeature::Artifacts:
            ThrowMissingModule(feature, "ArtifactsModule");
        case GameFeature::CombatMastery:
            ThrowMissingModule(feature, "CombatMasteryModule");
    }
    throw engine::ArgumentOutOfRangeException("feature");
}

bool EnhancementHelper::IsUnlocked() {
    return _locksResolver.IsUnlocked(_config.AvailabilityLock);
}

bool EnhancementHelper::IsFeatureUnlocked(GameFeature feature, std::int32_t& wave) {
    wave = 0;
    switch (feature) {
        case GameFeature::Parts:
            return true;
        case GameFeature::Rarity:
            return IsRarityUnlocked(wave);
        case GameFeature::Tree:
            ThrowMissingModule(feature, "TreeProgressionModule");
        case GameFeature::AdBuffs:
            ThrowMissingModule(feature, "AdBuffModule");
        case GameFeature::Collectables:
        case GameFeature::Pets:
            // Both open with the limited events.
            return _limitedEventModule.IsUnlocked(wave);
        case GameFeature::GoldenUpgrade:
            ThrowMissingModule(feature, "GoldenUpgradeModule");
        case GameFeature::Artifacts:
            ThrowMissingModule(feature, "ArtifactsModule");
        case GameFeature::CombatMastery:
            ThrowMissingModule(feature, "CombatMasteryModule");
    }
    throw engine::ArgumentOutOfRangeException("feature");
}

bool EnhancementHelper::IsRarityUnlocked(std::int32_t& wave) {
    wave = 0;
    const InventoryTabConstrain* constrain =
        _inventoryTabsLockConfig.HasConstrain(InventoryTabType::CraftRarityView);
    if (constrain == nullptr || !constrain->LockByWave) return true;
    wave = constrain->LockByWave->Wave;
    return _locksResolver.IsUnlocked(constrain->LockByWave.get());
}

EnhancementRank EnhancementHelper::GetRank(float value) const {
    const auto& ranks = _config.RankValues;
    if (ranks.empty()) throw engine::InvalidOperationException(_config.Id() + " has no RankValues");
    for (auto it = ranks.rbegin(); it != ranks.rend(); ++it)
        if (it->MinValue <= value) return it->Rank;
    return ranks.front().Rank;
}

EnhancementEvaluation EnhancementHelper::GetFinalEvaluation(
    float rawValue, const std::vector<TargetValuesPerChapter>& targets) {
    const auto [min, max] = GetValueBounds(targets);
    float percentage = 0.0f;
    if (ApproximatelyEqual(min, max)) {
        percentage = rawValue >= min ? 100.0f : 0.0f;
    } else {
        percentage = (std::clamp(rawValue, min, max) - min) / (max - min) * 100.0f;
    }
    return EnhancementEvaluation(GetRank(percentage), percentage);
}

std::pair<float, float> EnhancementHelper::GetValueBounds(
    const std::vector<TargetValuesPerChapter>& targets) {
    if (targets.empty()) throw engine::InvalidOperationException(_config.Id() + " has an empty target list");
    const std::int32_t waves = _levelPassStatistic.WavesCount(LevelMode::Main);
    for (const TargetValuesPerChapter& band : targets)
        if (waves < band.MaxWave) return {band.MinValue, band.MaxValue};
    return {targets.back().MinValue, targets.back().MaxValue};
}

float EnhancementHelper::RarityValue() const {
    float total = 0.0f;
    _equipment.ForEachPart([&](const IPartInventoryData& part, EquipType) {
        const auto& values = _config.RarityValues;
        const auto found = std::find_if(values.begin(), values.end(), [&](const game::RarityValue& entry) {
            return entry.Rarity == part.RarityGrade();
        });
        if (found == values.end())
            throw engine::KeyNotFoundException(_config.Id() + " has no RarityValues entry for " +
                                               std::string(engine::EnumName(part.RarityGrade())));
        total += found->Value;
    });
    return total;
}

float EnhancementHelper::PartsValue() const {
    float total = 0.0f;
    _equipment.ForEachPart([&](const IPartInventoryData& part, EquipType) {
        const float type = ValueOf(
            _config.PartTypes, part.Type(), [](const PartTypeValue& e) { return e.PartType; }, _config.Id(),
            "PartTypes");
        const float tier = ValueOf(
            _config.PartTiers, part.Tier(), [](const PartTierValue& e) { return e.PartTier; }, _config.Id(),
            "PartTiers");
        const float level = static_cast<float>(_partsUpgrade.GetCurrentLevel(part) + 1);
        total += type * tier * (_config.ValuePerStar * static_cast<float>(part.Stars())) *
                 (_config.ValuePerLevel * level);
    });
    return total;
}

}  // namespace game
