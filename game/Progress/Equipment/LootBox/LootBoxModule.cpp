/*
 * Rolls, pays for and grants loot box contents, and answers questions about a box's level and
 * possible drops. A pull works on a copy of the box's LootBoxState: it chooses the config to open,
 * checks the parts modules and the wallet, rolls, spends the price, and only then writes the copy
 * back and grants the rewards. Roll splits by the dynamic type of the config into listed fixed
 * drops or weighted level pools. The level comes from the saved record or the wave statistics,
 * while the pull counters come from the copy. Single and multiple pulls share these steps and
 * differ in how they price and count.
 */
#include "game/Progress/Equipment/LootBox/LootBoxModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Data/LootBox/UpgradedLootBoxConfig.h"
#include "game/Data/LootBox/WaveLootBoxConfig.h"
#include "game/Progress/Equipment/LootBox/IChestDropModifierModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"

namespace game {
namespace {

// The first entry whose running sum of weights reaches r, starting with the first entry.
template <class T>
const T& WeightedPick(const std::vector<T>& pool, float r) {
    // With weights 1, 3 and 6 the running sums are 1, 4 and 10, so r = 3.5 picks the second entry.
    // An r of 0 picks the first entry whatever its weight, as long as that is not negative.
    float sum = 0;
    for (const T& entry : pool) {
        sum += static_cast<float>(entry.Weight);
        if (sum >= r) return entry;
    }
    // Reached only when no running sum gets to r. The pool must hold at least one entry, because
    // front() of an empty vector is undefined.
    return pool.front();
}

// Adds the weights in the same order and type as WeightedPick, so the upper end of a draw equals
// that function's last running sum.
template <class T>
float TotalWeight(const std::vector<T>& pool) {
    float total = 0;
    for (const T& entry : pool) total += static_cast<float>(entry.Weight);
    return total;
}

}  // namespace

// Each pointer may be null and then switches off its part: no definitions means no entries added
// ahead, no statistics means a waves count of 1, no publisher means no upgrade message, and no
// modifier means no bonus parts. Without the parts modules only contents free of parts can be
// pulled.
LootBoxModule::LootBoxModule(LazyState<LootBoxModuleState>& state, GameResourcesModule& gameResourcesModule,
                             PartsModule* partsModule, PartsUpgradeModule* partsUpgradeModule,
                             IDefinitionsProvider* definitions, LevelPassStatisticModule* levelPassStatistic,
                             engine::IPublisher<LootBoxUpgradedEvent>* lootBoxUpgraded,
                             IChestDropModifierModule* chestDropModifier)
    : MetaModuleBase(state, "game::LootBoxModule"),
      _gameResourcesModule(gameResourcesModule),
      _partsModule(partsModule),
      _partsUpgradeModule(partsUpgradeModule),
      _definitions(definitions),
      _levelPassStatistic(levelPassStatistic),
      _lootBoxUpgraded(lootBoxUpgraded),
      _chestDropModifier(chestDropModifier) {}

LootBoxModuleState& LootBoxModule::State() {
    LootBoxModuleState& state = MetaModuleBase::State();
    // Runs once per module object, on the first access with definitions present. try_emplace adds
    // a default state for a missing box and keeps the loaded state of a known one.
    if (!_upgradedBoxesAdded && _definitions) {
        _upgradedBoxesAdded = true;
        for (const UpgradedLootBoxConfig* box : _definitions->GetAllOf<UpgradedLootBoxConfig>())
            state.LootBoxesStates.try_emplace(box->Name());
    }
    return state;
}

// True only for a bonus part against one that is not, so two of the same kind compare as equal, as
// a sort needs. With stable_sort the rolled order survives within each group: N1, B1, N2, B2
// becomes B1, B2, N1, N2. A null or an item of another kind counts as not bonus.
bool LootBoxModule::CompareByBonusFirst(const std::shared_ptr<IInventoryData>& a,
                                        const std::shared_ptr<IInventoryData>& b) {
    const auto* first = dynamic_cast<const IPartInventoryData*>(a.get());
    const auto* second = dynamic_cast<const IPartInventoryData*>(b.get());
    return (first && first->IsBonus()) && !(second && second->IsBonus());
}

const ILootBoxConfig& LootBoxModule::TryGetFixedConfig(const ILootBoxConfig& config, LootBoxState& box,
                                                       bool advance) {
    const auto& fixed = config.FixedConfigs();
    // FixedPulls is the index of the next fixed entry. With two entries, counts 0 and 1 open them
    // in turn, and from 2 on the box itself opens.
    if (box.FixedPulls < 0 || static_cast<std::size_t>(box.FixedPulls) >= fixed.size()) return config;
    const FixedLootBoxConfig* entry = fixed[static_cast<std::size_t>(box.FixedPulls)].Get();
    if (!entry) {
        throw engine::InvalidOperationException(
            "Loot box \"" + config.Name() + "\" has an empty fixed pull " + std::to_string(box.FixedPulls));
    }
    // Comes after the null check, so an empty entry throws without being counted as used.
    if (advance) ++box.FixedPulls;
    return *entry;
}

// A box without a pull resource cannot pay, whatever the price. Callers skip this for a free pull,
// and rely on it before they dereference PullResource() to spend.
bool LootBoxModule::CanPay(const ILootBoxConfig& config, std::int32_t price) const {
    const GameResourceBase* resource = config.PullResource();
    return resource && _gameResourcesModule.Count(*resource) >= price;
}

void LootBoxModule::RequirePartsModules(const ILootBoxConfig& config) const {
    const auto* fixed = dynamic_cast<const FixedLootBoxConfig*>(&config);
    // A fixed box needs the modules only if it lists parts. A leveled box needs them even when its
    // count range could roll none, because that is known only after the draw.
    const bool rollsParts =
        fixed ? !fixed->Parts.empty() : dynamic_cast<const LeveledLootBoxConfig*>(&config) != nullptr;
    if (rollsParts && (!_partsModule || !_partsUpgradeModule)) {
        throw engine::InvalidOperationException(
            "Loot box \"" + config.Name() + "\" holds parts, which PartsModule makes; it is not installed");
    }
}

bool LootBoxModule::TryPull(const ILootBoxConfig& config, std::string_view source,
                            IdleChestRewardsData& result, bool virtualRewards) {
    result = IdleChestRewardsData();
    // Rolled on a copy of the box's state, kept only when the pull is paid: a refused pull leaves the
    // box as it was (an empty entry for a box pulled the first time), a preview leaves no trace.
    if (!virtualRewards) State().LootBoxesStates.try_emplace(config.Name());
    // Looked up with find, not operator[], so a preview of an unknown box adds no entry here and
    // rolls from a default state.
    const auto saved = State().LootBoxesStates.find(config.Name());
    LootBoxState box = saved != State().LootBoxesStates.end() ? saved->second : LootBoxState{};
    // Only looks at the next entry. The reference keeps naming it after the later call moves the
    // counter, so the price, the check and the roll all concern the same config.
    const ILootBoxConfig& pulled = TryGetFixedConfig(config, box, false);
    RequirePartsModules(pulled);
    // A price of 0 or less is free: neither the wallet nor the pull resource is consulted.
    const bool paid = !virtualRewards && pulled.PullCost() > 0;
    if (paid && !CanPay(pulled, pulled.PullCost())) return false;
    TryGetFixedConfig(config, box, true);
    std::vector<std::shared_ptr<IInventoryData>> parts;
    std::vector<ResourceRewardData> rewards;
    Roll(pulled, box, parts, rewards);
    std::stable_sort(parts.begin(), parts.end(), CompareByBonusFirst);
    // Spending follows the roll, so an exception while rolling costs nothing. A refusal here drops
    // the rolled contents and the changed copy.
    if (paid && !_gameResourcesModule.TrySpend(pulled.PullResource()->Id(), pulled.PullCost(), source))
        return false;
    IdleChestRewardsData rolled(std::move(parts), std::move(rewards));
    if (!virtualRewards) {
        State().LootBoxesStates[config.Name()] = box;
        ApplyRewards(rolled, source);
    }
    // Moved last, because ApplyRewards still reads the contents; until then the caller's result
    // stays empty.
    result = std::move(rolled);
    return true;
}

bool LootBoxModule::TryPullMultiple(const ILootBoxConfig& config, std::string_view source,
                                    IdleChestRewardsData& result) {
    result = IdleChestRewardsData();
    // A multiple pull that opens no box would take its price for nothing.
    if (config.CostForMultiple().BoxesCount < 1) {
        throw engine::InvalidOperationException(
            "Loot box \"" + config.Name() + "\" has no multiple pull: it opens " +
            std::to_string(config.CostForMultiple().BoxesCount) + " boxes");
    }
    // One price in the box's own resource covers the whole batch; the prices of the fixed entries
    // opened in it are not charged.
    const std::int32_t price = config.CostForMultiple().PullCost;
    LootBoxState box = State().LootBoxesStates[config.Name()];
    if (price > 0 && !CanPay(config, price)) return false;
    {
        // Walks the same configs as the real loop on a throwaway copy, so an empty fixed entry or
        // absent parts modules throw before the first roll. With one fixed entry left and a count
        // of 3, it checks that entry and then the box itself twice. Rolling never changes
        // FixedPulls, which keeps both walks equal.
        LootBoxState probe = box;
        for (std::int32_t i = 0; i < config.CostForMultiple().BoxesCount; ++i)
            RequirePartsModules(TryGetFixedConfig(config, probe, true));
    }
    std::vector<std::shared_ptr<IInventoryData>> parts;
    std::vector<ResourceRewardData> rewards;
    // All boxes share one copy of the state, so the parts counter runs on from one box to the
    // next.
    for (std::int32_t i = 0; i < config.CostForMultiple().BoxesCount; ++i)
        Roll(TryGetFixedConfig(config, box, true), box, parts, rewards);
    // Sorted once over the batch, so bonus parts of the last box come before ordinary parts of the
    // first.
    std::stable_sort(parts.begin(), parts.end(), CompareByBonusFirst);
    if (price > 0 && !_gameResourcesModule.TrySpend(config.PullResource()->Id(), price, source)) return false;
    State().LootBoxesStates[config.Name()] = box;
    IdleChestRewardsData rolled(std::move(parts), std::move(rewards));
    ApplyRewards(rolled, source);
    result = std::move(rolled);
    return true;
}

bool LootBoxModule::TryUpgradeLootBox(const UpgradedLootBoxConfig& config) {
    LootBoxState& box = State().LootBoxesStates[config.Name()];
    // Level doubles as the index of the next upgrade: with three upgrades, levels 0 to 2 can rise
    // and 3 is the top.
    if (box.Level < 0 || static_cast<std::size_t>(box.Level) >= config.Upgrades.size()) return false;
    const LootBoxLevel& step = config.Upgrades[static_cast<std::size_t>(box.Level)];
    const GameResourceBase* resource = step.UpgradeResource.TryGet();
    if (!resource || !_gameResourcesModule.TrySpend(resource->Id(), step.UpgradePrice, "lootBoxUpgrade"))
        return false;
    // The level rises only after the price is taken, and the message goes out last, so a
    // subscriber that asks for the level gets the new one.
    ++box.Level;
    if (_lootBoxUpgraded) _lootBoxUpgraded->Publish(LootBoxUpgradedEvent{&config});
    return true;
}

std::int32_t LootBoxModule::GetLevelForWaveConfig(const WaveLootBoxConfig& config) {
    const std::int32_t waves = _levelPassStatistic ? _levelPassStatistic->WavesCount(LevelMode::Main) : 1;
    return config.GetLevelForWaves(waves);
}

std::int32_t LootBoxModule::GetLootBoxLevel(const ILootBoxConfig& config) {
    // operator[] gives an upgraded box that has no entry a default one, so its level reads 0.
    if (const auto* upgraded = dynamic_cast<const UpgradedLootBoxConfig*>(&config))
        return State().LootBoxesStates[upgraded->Name()].Level;
    if (const auto* wave = dynamic_cast<const WaveLootBoxConfig*>(&config))
        return GetLevelForWaveConfig(*wave);
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter "
        "'config')");
}

const LootBoxLevelData& LootBoxModule::LevelDataOf(const LeveledLootBoxConfig& config) {
    const std::int32_t level = GetLootBoxLevel(config);
    const auto& levels = config.Levels();
    // Levels count from 0, so the last valid one is the list's size minus 1. A level beyond the
    // data throws and is not clamped.
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        throw engine::InvalidOperationException("Loot box \"" + config.Name() + "\" has no level " +
                                                std::to_string(level));
    }
    return levels[static_cast<std::size_t>(level)];
}

void LootBoxModule::Roll(const ILootBoxConfig& config, LootBoxState& box,
                         std::vector<std::shared_ptr<IInventoryData>>& parts,
                         std::vector<ResourceRewardData>& rewards) {
    // Resources are drawn before parts, and both lists are appended to, which lets a multiple pull
    // collect several boxes. Changing the order would change which random draws go to which
    // reward.
    GetResourceRewards(config, rewards);
    if (const auto* fixed = dynamic_cast<const FixedLootBoxConfig*>(&config)) {
        GetPartRewards(*fixed, parts);
    } else if (const auto* leveled = dynamic_cast<const LeveledLootBoxConfig*>(&config)) {
        PullParts(*leveled, box, parts);
    }
}

void LootBoxModule::GetResourceRewards(const ILootBoxConfig& config,
                                       std::vector<ResourceRewardData>& rewards) {
    if (const auto* fixed = dynamic_cast<const FixedLootBoxConfig*>(&config)) {
        PullResources(fixed->ResourceDrops, rewards);
    } else if (const auto* leveled = dynamic_cast<const LeveledLootBoxConfig*>(&config)) {
        PullResources(LevelDataOf(*leveled).ResourceDrops, rewards);
    }
}

void LootBoxModule::PullResources(const std::vector<ResourceDrop>& drops,
                                  std::vector<ResourceRewardData>& rewards) const {
    for (const ResourceDrop& drop : drops) AddResourceReward(drop, rewards);
}

void LootBoxModule::AddResourceReward(const ResourceDrop& drop,
                                      std::vector<ResourceRewardData>& rewards) const {
    if (!drop.Resource) throw engine::InvalidOperationException("A loot box resource drop names no resource");
    // A To below From is raised to From, so From 5 and To 0 give exactly 5. From 2 and To 5 become
    // Range(2, 6), whose upper end is left out. The largest int32 is returned without a draw, as
    // adding 1 would overflow.
    const std::int32_t to = std::max(drop.From, drop.To);
    const std::int32_t amount =
        to == std::numeric_limits<std::int32_t>::max() ? to : engine::Random::Range(drop.From, to + 1);
    // A rolled 0 leaves no reward entry, so a range that starts at 0 can yield nothing.
    if (amount != 0) rewards.emplace_back(*drop.Resource, amount, Grade::Common);
}

void LootBoxModule::GetPartRewards(const FixedLootBoxConfig& config,
                                   std::vector<std::shared_ptr<IInventoryData>>& parts) const {
    // Every listed part is granted, with no weighted pick, and the box's PartsCounter stays as it
    // is. The modules can be dereferenced because RequirePartsModules has run for this config
    // before the roll.
    for (const FixedPartDrop& drop : config.Parts) {
        ResourceData part = drop.GetResourceData(*_partsModule, *_partsUpgradeModule);
        // The catalog logged a drop it could not make; there is nothing to grant.
        if (part.inventoryData && part.inventoryData->ItemData) parts.push_back(part.inventoryData->ItemData);
    }
}

void LootBoxModule::PullParts(const LeveledLootBoxConfig& config, LootBoxState& box,
                              std::vector<std::shared_ptr<IInventoryData>>& parts) {
    const LootBoxLevelData& level = LevelDataOf(config);
    const std::int32_t n = engine::Random::Range(level.Parts.x, level.Parts.y + 1);
    // The boost adds to the drawn count, and indexes from n on are the bonus parts. If 3 are drawn
    // and the boost adds 2, indexes 0 to 2 are ordinary and 3 and 4 are bonus.
    std::int32_t total = n;
    if (_chestDropModifier && config.CanDropExtraParts() && _chestDropModifier->Active())
        total += _chestDropModifier->PoolAdditionalParts();
    for (std::int32_t i = 0; i < total; ++i) {
        // Raised before the roll, so the first part a box ever rolls has count 1. Bonus parts
        // count too, and so does a roll that ends up adding no part.
        ++box.PartsCounter;
        AddPartReward(level, box.PartsCounter, i >= n, parts);
    }
}

void LootBoxModule::AddPartReward(const LootBoxLevelData& level, std::int32_t partCount, bool isBonus,
                                  std::vector<std::shared_ptr<IInventoryData>>& parts) const {
    const float rType = engine::Random::Range(0.0f, TotalWeight(level.PartsTypesPool));
    const float rQuality = engine::Random::Range(0.0f, TotalWeight(level.QualityPool));
    // Min and Max count levels from 1, while the value set on the part counts from 0: Min 1 and
    // Max 3 draw 0, 1 or 2.
    const std::int32_t k = engine::Random::Range(level.PartLevels.Min - 1, level.PartLevels.Max);
    const PartType type = WeightedPick(level.PartsTypesPool, rType).Type;
    const QualityPoolItem& quality = WeightedPick(level.QualityPool, rQuality);
    // The running count of the box goes in here, so the rarity can depend on how many parts were
    // rolled before.
    const RarityType rarity = level.RarityWeights.GetRandomRarity(partCount);
    std::vector<const PartTiersGroup*> groups;
    groups.reserve(level.PartsGroupPool.size());
    for (const auto& group : level.PartsGroupPool) groups.push_back(group.Get());
    const std::vector<const PartTiersGroup*> candidates =
        PartsModule::FilterAvailableParts(groups, type, quality.Tier, quality.Stars);
    // When no group offers the drawn type, tier and stars, the part is left out and not drawn
    // again, so a pull can hold fewer parts than its count.
    if (candidates.empty()) return;
    const PartTiersGroup& group = *candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(candidates.size())))];
    std::shared_ptr<PartInventoryData> part =
        _partsModule->GetPartInventoryData(group, quality.Tier, quality.Stars, rarity, nullptr, isBonus);
    if (!part) return;
    // A Min of 0 can draw -1, which is raised to the lowest level, 0.
    _partsUpgradeModule->SetLevel(*part, std::max(k, 0));
    parts.push_back(std::move(part));
}

void LootBoxModule::ApplyRewards(const IdleChestRewardsData& rewards, std::string_view source) {
    // Everything goes to the wallet under the caller's source. The parts are the same shared
    // pointers that the caller then receives in the result.
    for (const ResourceRewardData& reward : rewards.Rewards()) _gameResourcesModule.Add(reward, source);
    for (const std::shared_ptr<IInventoryData>& part : rewards.Parts())
        _gameResourcesModule.Add(part, source);
}

void LootBoxModule::GetPartsDropCount(const ILootBoxConfig& config, std::int32_t& from, std::int32_t& to) {
    // Stays 0, 0 for a config of neither kind. For a leveled box the range is that of its own
    // level, even while its next pull would open a fixed entry.
    from = to = 0;
    if (const auto* leveled = dynamic_cast<const LeveledLootBoxConfig*>(&config)) {
        const LootBoxLevelData& level = LevelDataOf(*leveled);
        from = level.Parts.x;
        to = level.Parts.y;
    } else if (const auto* fixed = dynamic_cast<const FixedLootBoxConfig*>(&config)) {
        from = to = static_cast<std::int32_t>(fixed->Parts.size());
    }
}

void LootBoxModule::GetDropStars(const ILootBoxConfig& config, std::int32_t levelIndex, PartTier& tier,
                                 std::int32_t& star) {
    tier = PartTier::Tier1;
    star = 1;
    // The first entry replaces the defaults outright. After that a higher tier brings its own
    // stars along, and an equal tier can only raise them: Tier1 with 3 stars, then a higher tier
    // with 1 and with 2, ends as the higher tier with 2.
    const auto best = [&](PartTier entryTier, std::int32_t entryStars, bool& any) {
        if (!any || entryTier > tier) {
            tier = entryTier;
            star = entryStars;
        } else if (entryTier == tier) {
            star = std::max(star, entryStars);
        }
        any = true;
    };
    bool any = false;
    if (const auto* leveled = dynamic_cast<const LeveledLootBoxConfig*>(&config)) {
        const auto& levels = leveled->Levels();
        // The caller names the level, so levels other than the current one can be asked about; an
        // index outside the list leaves Tier1 and 1.
        if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levels.size()) return;
        for (const QualityPoolItem& item : levels[static_cast<std::size_t>(levelIndex)].QualityPool)
            best(item.Tier, item.Stars, any);
    } else if (const auto* fixed = dynamic_cast<const FixedLootBoxConfig*>(&config)) {
        for (const FixedPartDrop& part : fixed->Parts) best(part.Tier, part.Stars, any);
    }
}

}  // namespace game
