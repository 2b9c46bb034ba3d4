/*
 * Turns recycled items and coins into experience for a part and answers the questions about
 * levels, prices and stats around it. Upgrade does all its checks first, then adds experience,
 * sets stats, pays, removes the used items, and reports last. Levels come from comparing total
 * experience with the thresholds of the part's row; they count from 0 inside and from 1 in events
 * and analytics. Rows and presets are looked up through the parts catalog, while SetLevel and
 * ApplyExperience change a part without touching the wallet.
 */
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/PartExpConfig.h"
#include "game/Data/Skills/PartSkillExtensions.h"
#include "game/Progress/Equipment/Parts/IEquipmentService.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Utils/EnumExtensions.h"

namespace game {
namespace {

constexpr std::string_view UpgradeSpendSource = "UpgradePart";
constexpr std::string_view RecycleSource = "upgradePart";

// The position of the last threshold at or below `total`, or -1.
std::int32_t LastReached(const std::vector<std::int32_t>& thresholds, std::int32_t total) {
    std::int32_t last = -1;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // The loop does not stop at the first miss, so the last matching position wins. With
        // thresholds 100, 250 and 450, a total of 260 gives 1, and a total of 99 gives -1. Adding
        // 1 turns the result into a level.
        if (thresholds[i] <= total) last = static_cast<std::int32_t>(i);
    }
    return last;
}

}  // namespace

PartsUpgradeModule::PartsUpgradeModule(IDefinitionsProvider& definitions, GameResourcesModule& wallet,
                                       GlobalPartsConfig& config, IEquipmentService& equipment,
                                       engine::IPublisher<ItemUpgradedEvent>& upgraded,
                                       engine::IPublisher<ItemUpgradedToLevelEvent>& upgradedToLevel,
                                       IAnalyticsProvider& analytics, PartsModule& parts,
                                       engine::IPublisher<FeatureChangeEvent>& featureChanged)
    : _definitions(&definitions),
      _wallet(&wallet),
      _config(&config),
      _equipment(&equipment),
      _upgraded(&upgraded),
      _upgradedToLevel(&upgradedToLevel),
      _analytics(&analytics),
      _parts(&parts),
      _featureChanged(&featureChanged) {}

const PartExpConfig& PartsUpgradeModule::Row(const IPartInventoryData& part) const {
    // Without a catalog the row counts as missing, so this throws as well; callers can use the
    // reference without a test.
    const PartExpConfig* row = _parts ? _parts->FindExpRow(part) : nullptr;
    if (!row) {
        throw engine::InvalidOperationException(
            "No part experience row for " + engine::EnumToString(part.Type()) + " " +
            engine::EnumToString(part.Tier()) + " " + std::to_string(part.Stars()) + " stars (part " +
            part.DefId() + ")");
    }
    return *row;
}

const std::vector<PartStat>* PartsUpgradeModule::PresetStats(const IPartInventoryData& part) const {
    return _parts ? _parts->GetCharacteristics(part) : nullptr;
}

std::int32_t PartsUpgradeModule::GetCurrentLevel(const IPartInventoryData& part) const {
    // Unlike the other level questions, a part without a row is at level 0.
    const PartExpConfig* row = _parts ? _parts->FindExpRow(part) : nullptr;
    return row ? row->LevelOf(part.TotalExp()) : 0;
}

std::int32_t PartsUpgradeModule::GetLevelFromExp(const IPartInventoryData& part, std::int32_t exp) const {
    return Row(part).LevelOf(exp);
}

std::int32_t PartsUpgradeModule::GetMaxLevel(const IPartInventoryData& part) const {
    return Row(part).MaxLevel();
}

std::int32_t PartsUpgradeModule::GetExpToMaxLevel(const IPartInventoryData& part) const {
    const std::vector<std::int32_t>& thresholds = Row(part).Thresholds();
    // The last threshold is the experience of the highest level. At 450 with a total of 180, 270
    // is left; a part already beyond it gets a negative number.
    return thresholds.empty() ? 0 - part.TotalExp() : thresholds.back() - part.TotalExp();
}

float PartsUpgradeModule::GetProgressToNextLevel(const IPartInventoryData& part, std::int32_t exp) const {
    const PartExpConfig& row = Row(part);
    const std::int32_t level = row.LevelOf(exp);
    // At the top there is no next threshold to read, so the bar is full; this also keeps the index
    // below in range.
    if (level >= row.MaxLevel()) return 1.0f;
    const std::vector<std::int32_t>& thresholds = row.Thresholds();
    // Level 0 starts from 0 experience, higher levels from the threshold that opened them. With
    // thresholds 100 and 250, 160 experience at level 1 gives (160 - 100) / (250 - 100) = 0.4.
    const std::int32_t previous = level == 0 ? 0 : thresholds[static_cast<std::size_t>(level - 1)];
    return static_cast<float>(exp - previous) /
           static_cast<float>(thresholds[static_cast<std::size_t>(level)] - previous);
}

std::int32_t PartsUpgradeModule::GetGainedExp(const IPartInventoryData& part) const {
    const PartExpConfig* row = _parts ? _parts->FindExpRow(part) : nullptr;
    // A recycled part gives its row's fixed amount plus all the experience put into it, so earlier
    // upgrades carry over. Without a row only the latter counts.
    return (row ? row->GiveExp : 0) + part.TotalExp();
}

std::int32_t PartsUpgradeModule::GetTotalGainedExp(
    const IPartInventoryData& part, const std::vector<const IPartInventoryData*>& recycled) const {
    // Summed in 64 bits so that many large parts cannot overflow before the cap. Null entries,
    // such as items that are not parts, add nothing.
    std::int64_t sum = 0;
    for (const IPartInventoryData* item : recycled) {
        if (item) sum += GetGainedExp(*item);
    }
    // Capped at what the part can still take: items worth 800 with 600 left give 600. The price is
    // worked out from this capped number, so the surplus costs no coins.
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, GetExpToMaxLevel(part)));
}

std::int32_t PartsUpgradeModule::GetCoinPrice(std::int32_t exp, bool& canAfford) const {
    const std::int32_t price = exp * (_config ? _config->UpgradeResourceModifier : 0);
    const GameResourceBase* currency = _config ? _config->UpgradeResource.TryGet() : nullptr;
    // A missing wallet or currency counts as not affordable, which makes Upgrade stop before it
    // changes anything.
    canAfford = _wallet && currency && _wallet->Count(*currency) >= price;
    return price;
}

void PartsUpgradeModule::Upgrade(
    IPartInventoryData& upgradedPart,
    const std::vector<std::shared_ptr<UnStackableGameResourceItem>>& recycledItems) {
    const PartExpConfig& row = Row(upgradedPart);
    // Resolved first: a preset gone from the configuration must not leave a part with the experience
    // and the coins taken and its stats not raised.
    const std::vector<PartStat>* preset = PresetStats(upgradedPart);
    if (!preset) {
        engine::Log::Error("Cannot upgrade " + upgradedPart.DefId() + ": its preset \"" +
                           upgradedPart.Preset() + "\" is gone from its group");
        return;
    }
    std::vector<const IPartInventoryData*> recycled;
    recycled.reserve(recycledItems.size());
    for (const auto& item : recycledItems) {
        // An item that is not a part is pushed as null and skipped in the sum.
        if (item) recycled.push_back(dynamic_cast<const IPartInventoryData*>(item->ItemData.get()));
    }
    const std::int32_t exp = GetTotalGainedExp(upgradedPart, recycled);
    const std::vector<std::int32_t>& thresholds = row.Thresholds();
    const std::int32_t oldIndex = row.LevelOf(upgradedPart.TotalExp());
    // Tested before anything is added or paid: a part at its highest level has no threshold at
    // oldIndex, which is read further down.
    if (oldIndex >= row.MaxLevel()) return;
    bool canAfford = false;
    const std::int32_t price = GetCoinPrice(exp, canAfford);
    if (!canAfford) return;

    upgradedPart.AddExp(exp);
    std::int32_t newIndex = oldIndex;
    // The threshold at oldIndex opens the next level; below it the stats and level stay and no
    // level event is sent.
    if (upgradedPart.TotalExp() >= thresholds[static_cast<std::size_t>(oldIndex)]) {
        const std::int32_t lastIndex = LastReached(thresholds, upgradedPart.TotalExp());
        // One upgrade can pass several levels. With thresholds 100, 250 and 450, going from 80 to
        // 280 gives lastIndex 1 and level 2, and the event reports 3 as the new level and 1 as the
        // old.
        newIndex = lastIndex + 1;
        upgradedPart.SetLevelStats(*preset, newIndex);
        _upgradedToLevel->Publish(ItemUpgradedToLevelEvent{&upgradedPart, lastIndex + 2, oldIndex + 1});
    }
    // A free upgrade (nothing gained) has nothing to pay; the wallet refuses a spend of 0.
    if (price > 0) _wallet->TrySpend(_config->UpgradeResource->Id(), price, UpgradeSpendSource);
    for (const auto& item : recycledItems) {
        if (!item) continue;
        EquipType slot = EquipType::None;
        // An equipped item is taken off before it leaves the wallet, so no slot is left holding a
        // removed part.
        if (_equipment->IsItemEquipped(item->Guid, slot)) _equipment->UnEquip(slot, false);
        _wallet->RemoveUnStackable(*item, RecycleSource);
    }
    _analytics->TrackEvent(
        "ItemUpgraded",
        AnalyticsParameters{
            {"ItemType", AnalyticsEnum{EnumExtensions::ToStringCached(upgradedPart.Type())}},
            {"ID", upgradedPart.DefId()},
            {"Tier", AnalyticsEnum{EnumExtensions::ToStringCached(upgradedPart.Tier())}},
            {"Star", upgradedPart.Stars()},
            {"UpgradeLevelOld", oldIndex + 1},
            {"UpgradeLevelNew", newIndex + 1},
            {"Rarity", AnalyticsEnum{EnumExtensions::ToStringCached(upgradedPart.RarityGrade())}}},
        AnalyticsNetworkType::Tenjin);
    // Sent after the items are gone and the stats are set, so listeners see the finished state.
    // Both go out even when no level was gained.
    _upgraded->Publish(ItemUpgradedEvent{&upgradedPart});
    _featureChanged->Publish(FeatureChangeEvent{GameFeature::Parts});
}

void PartsUpgradeModule::SetLevel(IInventoryData& record, std::int32_t level) {
    auto* part = dynamic_cast<IPartInventoryData*>(&record);
    // Records that are not parts are ignored without an error.
    if (!part || !_parts) return;
    const std::vector<std::int32_t>& thresholds = Row(*part).Thresholds();
    std::int32_t target = 0;
    if (level >= 1) {
        // Requests above the table stop at the highest level. With thresholds 100 and 250, level 5
        // becomes 2 with a target of 250, and level 1 has a target of 100. The second test covers
        // an empty table, where the level becomes 0.
        level = std::min(level, static_cast<std::int32_t>(thresholds.size()));
        target = level >= 1 ? thresholds[static_cast<std::size_t>(level - 1)] : 0;
    } else {
        level = 0;
    }
    // The difference may be negative, so this lowers a part as well as raising it; the total ends
    // exactly on the target.
    part->AddExp(target - part->TotalExp());
    if (const std::vector<PartStat>* stats = PresetStats(*part)) part->SetLevelStats(*stats, level);
}

void PartsUpgradeModule::ApplyExperience(IPartInventoryData& part, std::int32_t experience) {
    if (experience < 1) return;
    part.AddExp(experience);
    const std::int32_t level = LastReached(Row(part).Thresholds(), part.TotalExp()) + 1;
    if (level != part.Lvl()) SetLevel(part, level);
}

std::vector<std::tuple<ParamType, float, float>> PartsUpgradeModule::GetStatsForLevel(
    const IPartInventoryData& part, std::int32_t oldLevel, std::int32_t level) const {
    std::vector<std::tuple<ParamType, float, float>> stats;
    // A part without a preset gives an empty list, not an error.
    const std::vector<PartStat>* preset = PresetStats(part);
    if (!preset) return stats;
    const auto at = [](std::int32_t l) { return static_cast<std::size_t>(std::max(l, 0)); };
    for (const PartStat& stat : *preset) {
        const float value = stat.ValueAt(at(level));
        const float old = stat.ValueAt(at(oldLevel));
        // The tuple holds the parameter, the new value and the change in percent of the old one:
        // from 100 to 120 gives 20.
        stats.emplace_back(stat.Parameter, value, (value - old) / old * 100.0f);
    }
    return stats;
}

std::pair<const SkillUpgradesConfig*, const SkillUpgradesConfig*> PartsUpgradeModule::GetSkillStats(
    const BasePartSkillData* skill, std::int32_t oldLevel, std::int32_t level, PartTier tier) const {
    // The old level comes first in the pair, and the same tier is used for both.
    return {GetSkillStatForLevel(skill, oldLevel, tier), GetSkillStatForLevel(skill, level, tier)};
}

const SkillUpgradesConfig* PartsUpgradeModule::GetSkillStatForLevel(const BasePartSkillData* skill,
                                                                    std::int32_t level, PartTier tier) const {
    if (!_definitions) return nullptr;
    return PartSkillExtensions::GetSkillUpgradeConfigByLevel(skill, *_definitions, level, tier);
}

}  // namespace game
