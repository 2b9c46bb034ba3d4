/*
 * Turns the state of the player's modules into a percentage and a rank, one feature at a time.
 * Evaluate works out a raw number from module counts and configured weights and hands it to
 * GetFinalEvaluation with that feature's target list. There GetValueBounds picks the band for the
 * main mode's waves count, the raw number is scaled into it, and GetRank maps the percentage to a
 * rank. The unlock queries are a separate path: Evaluate does not consult them, so a caller that
 * cares about locks has to ask IsFeatureUnlocked itself.
 */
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
#include "game/Meta/LimitedEvents/LimitedEventModule.h"
#include "game/Progress/AdBuffs/IAdBuffModule.h"
#include "game/Progress/Artifacts/Core/IArtifactsModule.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryModule.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GoldenUpgrade/Core/IGoldenUpgradeModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Pets/PetController.h"
#include "game/Progress/TreeProgression/Core/ITreeProgressionModule.h"

namespace game {

namespace {

// Marked noreturn because Require dereferences its pointer right after the null check: the null
// path has to end here.
[[noreturn]] void ThrowMissingModule(GameFeature feature, std::string_view module) {
    throw engine::InvalidOperationException("Rating " + std::string(engine::EnumName(feature)) + " needs " +
                                            std::string(module) + ", which is not installed");
}

// The value of the first entry whose key is `key`; a missing key names record and list.
template <class TEntry, class TKey, class TGetKey>
float ValueOf(const std::vector<TEntry>& entries, TKey key, TGetKey getKey, const std::string& record,
              std::string_view list) {
    // Entries are scanned in list order, so for a duplicate key the first entry wins and later
    // ones have no effect.
    for (const TEntry& entry : entries) {
        if (getKey(entry) == key) return entry.Value;
    }
    // A missing weight throws instead of counting as 0, which would lower a rating without any
    // sign of the cause.
    throw engine::KeyNotFoundException(record + " has no " + std::string(list) + " entry for " +
                                       std::string(engine::EnumName(key)));
}

bool ApproximatelyEqual(float a, float b) {
    // The tiny floor matters when both values are 0: the relative part is then 0, and the strict
    // comparison below would call 0 and 0 different.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

// Stores references and pointers without taking ownership, so everything passed in must outlive
// the helper. The pointers at the end may be null; they are tested in Require and
// IsFeatureUnlocked before use.
EnhancementHelper::EnhancementHelper(const EnhancementHelperConfig& config, EquipmentModule& equipment,
                                     LevelPassStatisticModule& levelPassStatistic,
                                     LocksResolver& locksResolver,
                                     const InventoryTabsLockConfig& inventoryTabsLockConfig,
                                     PartsUpgradeModule& partsUpgrade, LimitedEventModule& limitedEventModule,
                                     CollectablesModule& collectables, PetController* pets,
                                     ITreeProgressionModule* treeProgression, IArtifactsModule* artifacts,
                                     IAdBuffModule* adBuffs, IGoldenUpgradeModule* goldenUpgrade,
                                     ICombatMasteryModule* combatMastery)
    : _config(config),
      _equipment(equipment),
      _levelPassStatistic(levelPassStatistic),
      _locksResolver(locksResolver),
      _inventoryTabsLockConfig(inventoryTabsLockConfig),
      _partsUpgrade(partsUpgrade),
      _limitedEventModule(limitedEventModule),
      _collectables(collectables),
      _pets(pets),
      _treeProgression(treeProgression),
      _artifacts(artifacts),
      _adBuffs(adBuffs),
      _goldenUpgrade(goldenUpgrade),
      _combatMastery(combatMastery) {}

// Can be defined in this source file because the template is private and its callers are all here.
template <class TModule>
TModule& EnhancementHelper::Require(TModule* module, GameFeature feature, const char* name) const {
    if (!module) ThrowMissingModule(feature, name);
    return *module;
}

// Each case builds the raw value in the feature's own unit, so a weight and its target list have
// to be tuned together: doubling a weight without touching the targets doubles the raw value
// measured against them.
EnhancementEvaluation EnhancementHelper::Evaluate(GameFeature feature) {
    const auto f = [](auto value) { return static_cast<float>(value); };
    switch (feature) {
        case GameFeature::Rarity:
            return GetFinalEvaluation(RarityValue(), _config.TargetValuesRarity);
        case GameFeature::Parts:
            return GetFinalEvaluation(PartsValue(), _config.TargetValuesParts);
        case GameFeature::Tree: {
            // The tree has no weight of its own; its targets are compared directly with the total
            // currency spent.
            const auto& tree = Require(_treeProgression, feature, "TreeProgressionModule");
            return GetFinalEvaluation(f(tree.GetTotalCurrencySpent()), _config.TargetValuesTree);
        }
        case GameFeature::AdBuffs: {
            const auto& adBuffs = Require(_adBuffs, feature, "AdBuffModule");
            return GetFinalEvaluation(_config.ValuePerAdBuffLevel * f(adBuffs.GetTotalLevelsSum()),
                                      _config.TargetValuesAdBuffs);
        }
        case GameFeature::Collectables:
            return GetFinalEvaluation(
                _config.ValuePerCollectable * f(_collectables.GetTotalCollectableCount()),
                _config.TargetValuesCollectables);
        case GameFeature::Pets:
            return GetFinalEvaluation(PetsValue(), _config.TargetValuesPets);
        case GameFeature::GoldenUpgrade: {
            const auto& golden = Require(_goldenUpgrade, feature, "GoldenUpgradeModule");
            return GetFinalEvaluation(_config.ValuePerLevelUp * f(golden.GetCurrentTotalLevel()),
                                      _config.TargetValuesGoldenUpgrade);
        }
        case GameFeature::Artifacts:
            return GetFinalEvaluation(ArtifactsValue(), _config.TargetValuesArtifacts);
        case GameFeature::CombatMastery: {
            const auto& mastery = Require(_combatMastery, feature, "CombatMasteryModule");
            // All four factors are multiplied, so a journey level or mastery count of 0 rates as a
            // raw 0. With weights 2 and 0.5, journey level 5 and 3 masteries the raw value is 2 *
            // 5 * 3 * 0.5 = 15.
            return GetFinalEvaluation(_config.ValuePerGlobalJourney * f(mastery.JourneyLevel()) *
                                          mastery.MasteryCountInCurrentEquipment() *
                                          _config.ValuePerPartMasteryBuffs,
                                      _config.TargetValuesCombatMastery);
        }
    }
    // Reached only by a number that matches no case, such as one cast from an integer, since each
    // case above returns or throws.
    throw engine::ArgumentOutOfRangeException("feature");
}

// Answers for the advisor as a whole; its button hides itself on false. The locks of single
// features are separate.
bool EnhancementHelper::IsUnlocked() {
    return _locksResolver.IsUnlocked(_config.AvailabilityLock);
}

bool EnhancementHelper::IsFeatureUnlocked(GameFeature feature, std::int32_t& wave) {
    // Reset first, because Parts and a feature without its module return without writing `wave`,
    // and the caller's old value would otherwise remain.
    wave = 0;
    // A feature whose module is not installed is closed: the window then lists it last and rates it not.
    const auto open = [&wave](const auto* module) { return module && module->IsUnlocked(wave); };
    switch (feature) {
        case GameFeature::Parts:
            return true;
        case GameFeature::Rarity:
            return IsRarityUnlocked(wave);
        case GameFeature::Tree:
            return open(_treeProgression);
        case GameFeature::AdBuffs:
            return open(_adBuffs);
        case GameFeature::Collectables:
        case GameFeature::Pets:
            // Both open with the limited events.
            return _limitedEventModule.IsUnlocked(wave);
        case GameFeature::GoldenUpgrade:
            return open(_goldenUpgrade);
        case GameFeature::Artifacts:
            return open(_artifacts);
        case GameFeature::CombatMastery:
            return open(_combatMastery);
    }
    throw engine::ArgumentOutOfRangeException("feature");
}

bool EnhancementHelper::IsRarityUnlocked(std::int32_t& wave) {
    wave = 0;
    const InventoryTabConstrain* constrain =
        _inventoryTabsLockConfig.HasConstrain(InventoryTabType::CraftRarityView);
    // Without a constraint on the craft rarity tab, or with one that has no wave lock, rarity
    // counts as open and `wave` stays 0.
    if (constrain == nullptr || !constrain->LockByWave) return true;
    // Written before the lock is asked, so the caller gets the wave number whether the lock turns
    // out open or closed.
    wave = constrain->LockByWave->Wave;
    return _locksResolver.IsUnlocked(constrain->LockByWave.get());
}

EnhancementRank EnhancementHelper::GetRank(float value) const {
    const auto& ranks = _config.RankValues;
    if (ranks.empty()) throw engine::InvalidOperationException(_config.Id() + " has no RankValues");
    // Searching from the back finds the highest threshold reached, which relies on RankValues
    // ascending by MinValue. With thresholds 0, 25 and 50, a value of 30 fails 50, passes 25 and
    // gets the second rank.
    for (auto it = ranks.rbegin(); it != ranks.rend(); ++it)
        if (it->MinValue <= value) return it->Rank;
    return ranks.front().Rank;
}

// Scales the raw value linearly into its band. For a band of 100 to 300, a raw 150 gives (150 -
// 100) / 200 * 100 = 25 %, and a raw 400 is clamped to 300 and gives 100 %. MinValue must not
// exceed MaxValue, as std::clamp requires ordered bounds.
EnhancementEvaluation EnhancementHelper::GetFinalEvaluation(
    float rawValue, const std::vector<TargetValuesPerChapter>& targets) {
    const auto [min, max] = GetValueBounds(targets);
    float percentage = 0.0f;
    // A band without width would divide by zero below, so it acts as a single threshold: reached
    // is 100 %, not reached is 0 %.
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
    // The comparison is strict and the first match wins, so entries have to ascend by MaxWave.
    // With MaxWave 10 and 20, a count of 9 takes the first band, 10 the second, and 20 or more
    // falls through to the last entry.
    for (const TargetValuesPerChapter& band : targets)
        if (waves < band.MaxWave) return {band.MinValue, band.MaxValue};
    return {targets.back().MinValue, targets.back().MaxValue};
}

// Sums one configured value for each part that ForEachPart visits; the part's level, stars and
// tier play no role here.
float EnhancementHelper::RarityValue() const {
    float total = 0.0f;
    _equipment.ForEachPart([&](const IPartInventoryData& part, EquipType) {
        const auto& values = _config.RarityValues;
        // The type is written game::RarityValue because inside the class the plain name finds the
        // member function RarityValue.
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

// Multiplies the factors within a part and adds up the parts. With type 2, tier 3, ValuePerStar
// 0.5, 4 stars, ValuePerLevel 0.1 and a stored level of 9, a part adds 2 * 3 * (0.5 * 4) * (0.1 *
// 10) = 12.
float EnhancementHelper::PartsValue() const {
    float total = 0.0f;
    _equipment.ForEachPart([&](const IPartInventoryData& part, EquipType) {
        const float type = ValueOf(
            _config.PartTypes, part.Type(), [](const PartTypeValue& e) { return e.PartType; }, _config.Id(),
            "PartTypes");
        const float tier = ValueOf(
            _config.PartTiers, part.Tier(), [](const PartTierValue& e) { return e.PartTier; }, _config.Id(),
            "PartTiers");
        // The added 1 keeps a part at stored level 0 from wiping out its whole product.
        const float level = static_cast<float>(_partsUpgrade.GetCurrentLevel(part) + 1);
        total += type * tier * (_config.ValuePerStar * static_cast<float>(part.Stars())) *
                 (_config.ValuePerLevel * level);
    });
    return total;
}

float EnhancementHelper::PetsValue() const {
    const PetController& pets = Require(_pets, GameFeature::Pets, "PetController");
    float total = 0.0f;
    const std::vector<PetInfoWrapper> equipped = pets.GetPetsInEquipment(true);
    // Pets add up instead of multiplying: with ValuePerPet 10 and ValuePerCopy 2, two pets of Lvl
    // 3 and 5 give 20 + 6 + 10 = 36.
    total += _config.ValuePerPet * static_cast<float>(equipped.size());
    for (const PetInfoWrapper& pet : equipped) total += _config.ValuePerCopy * static_cast<float>(pet.Lvl());
    return total;
}

float EnhancementHelper::ArtifactsValue() const {
    const IArtifactsModule& artifacts = Require(_artifacts, GameFeature::Artifacts, "ArtifactsModule");
    float total = 0.0f;
    // Each rarity adds its weight times its count: weight 5 with count 2 adds 10. A listed rarity
    // needs an entry in ArtifactRarityValues even if its count is 0, because the lookup comes
    // before the multiplication.
    for (const auto& [rarity, count] : artifacts.GetEffectRarities()) {
        const float value = ValueOf(
            _config.ArtifactRarityValues, rarity, [](const game::RarityValue& e) { return e.Rarity; },
            _config.Id(), "ArtifactRarityValues");
        total += value * static_cast<float>(count);
    }
    // The levels are added once as a total, independent of the rarities above.
    total += _config.ValuePerArtifactLevel * static_cast<float>(artifacts.GetAttunedArtifactsLevelsTotal());
    return total;
}

}  // namespace game
