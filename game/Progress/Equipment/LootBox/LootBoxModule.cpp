#include "game/Progress/Equipment/LootBox/LootBoxModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

LootBoxModule::LootBoxModule(LazyState<LootBoxModuleState>& state, GameResourcesModule& gameResourcesModule,
                             PartsModule* partsModule, PartsUpgradeModule* partsUpgradeModule)
    : MetaModuleBase(state, "game::LootBoxModule"),
      _gameResourcesModule(gameResourcesModule),
      _partsModule(partsModule),
      _partsUpgradeModule(partsUpgradeModule) {}

const ILootBoxConfig& LootBoxModule::TryGetFixedConfig(const ILootBoxConfig& config,
                                                       std::int32_t fixedPulls) {
    const auto& fixed = config.FixedConfigs();
    if (fixedPulls < 0 || static_cast<std::size_t>(fixedPulls) >= fixed.size()) return config;
    const FixedLootBoxConfig* entry = fixed[static_cast<std::size_t>(fixedPulls)].Get();
    if (!entry) {
        throw engine::InvalidOperationException("Loot box \"" + config.Name() +
                                                "\" has an empty fixed pull " + std::to_string(fixedPulls));
    }
    return *entry;
}

bool LootBoxModule::CanPay(const ILootBoxConfig& config, std::int32_t price) const {
    const GameResourceBase* resource = config.PullResource();
    return resource && _gameResourcesModule.Count(*resource) >= price;
}

bool LootBoxModule::TryPull(const ILootBoxConfig& config, std::string_view source,
                            IdleChestRewardsData& result, bool virtualRewards) {
    result = IdleChestRewardsData();
    LootBoxState& box = State().LootBoxesStates[config.Name()];
    const ILootBoxConfig& pulled = TryGetFixedConfig(config, box.FixedPulls);
    const bool paid = !virtualRewards && pulled.PullCost() > 0;
    if (paid && !CanPay(pulled, pulled.PullCost())) return false;
    // Rolled before the price is taken: a box whose contents cannot be made keeps the player's price
    // and its fixed pull.
    std::vector<std::shared_ptr<IInventoryData>> parts;
    std::vector<ResourceRewardData> rewards;
    Roll(pulled, parts, rewards);
    if (paid && !_gameResourcesModule.TrySpend(pulled.PullResource()->Id(), pulled.PullCost(), source))
        return false;
    // A preview does not use up the fixed pull it shows.
    if (&pulled != &config && !virtualRewards) ++box.FixedPulls;
    IdleChestRewardsData rolled(std::move(parts), std::move(rewards));
    if (!virtualRewards) ApplyRewards(rolled, source);
    result = std::move(rolled);
    return true;
}

bool LootBoxModule::TryPullMultiple(const ILootBoxConfig& config, std::string_view source,
                                    IdleChestRewardsData& result) {
    result = IdleChestRewardsData();
    LootBoxState& box = State().LootBoxesStates[config.Name()];
    // A multiple pull that opens no box would take its price for nothing.
    if (config.CostForMultiple().BoxesCount < 1) {
        throw engine::InvalidOperationException(
            "Loot box \"" + config.Name() + "\" has no multiple pull: it opens " +
            std::to_string(config.CostForMultiple().BoxesCount) + " boxes");
    }
    const std::int32_t price = config.CostForMultiple().PullCost;
    if (price > 0 && !CanPay(config, price)) return false;
    std::vector<std::shared_ptr<IInventoryData>> parts;
    std::vector<ResourceRewardData> rewards;
    std::int32_t fixedPulls = box.FixedPulls;
    for (std::int32_t i = 0; i < config.CostForMultiple().BoxesCount; ++i) {
        const ILootBoxConfig& pulled = TryGetFixedConfig(config, fixedPulls);
        if (&pulled != &config) ++fixedPulls;
        Roll(pulled, parts, rewards);
    }
    if (price > 0 && !_gameResourcesModule.TrySpend(config.PullResource()->Id(), price, source)) return false;
    box.FixedPulls = fixedPulls;
    IdleChestRewardsData rolled(std::move(parts), std::move(rewards));
    ApplyRewards(rolled, source);
    result = std::move(rolled);
    return true;
}

void LootBoxModule::ApplyRewards(const IdleChestRewardsData& rewards, std::string_view source) {
    for (const ResourceRewardData& reward : rewards.Rewards()) _gameResourcesModule.Add(reward, source);
    for (const std::shared_ptr<IInventoryData>& part : rewards.Parts())
        _gameResourcesModule.Add(part, source);
}

void LootBoxModule::Roll(const ILootBoxConfig& config, std::vector<std::shared_ptr<IInventoryData>>& parts,
                         std::vector<ResourceRewardData>& rewards) const {
    const auto* fixed = dynamic_cast<const FixedLootBoxConfig*>(&config);
    if (!fixed) {
        throw engine::NotSupportedException("Loot box \"" + config.Name() +
                                            "\" is not of fixed contents; only those can be pulled yet");
    }
    if (!fixed->Parts.empty() && (!_partsModule || !_partsUpgradeModule)) {
        throw engine::InvalidOperationException(
            "Loot box \"" + config.Name() + "\" holds parts, which PartsModule makes; it is not installed");
    }
    GetResourceRewards(*fixed, rewards);
    GetPartRewards(*fixed, parts);
}

void LootBoxModule::GetResourceRewards(const FixedLootBoxConfig& config,
                                       std::vector<ResourceRewardData>& rewards) {
    for (const ResourceDrop& drop : config.ResourceDrops) {
        if (!drop.Resource) {
            throw engine::InvalidOperationException("Loot box \"" + config.Name() +
                                                    "\" has a resource drop without its resource");
        }
        const std::int32_t to = std::max(drop.From, drop.To);
        const std::int32_t amount =
            to == std::numeric_limits<std::int32_t>::max() ? to : engine::Random::Range(drop.From, to + 1);
        if (amount != 0) rewards.emplace_back(*drop.Resource, amount, Grade::Common);
    }
}

void LootBoxModule::GetPartRewards(const FixedLootBoxConfig& config,
                                   std::vector<std::shared_ptr<IInventoryData>>& parts) const {
    for (const FixedPartDrop& drop : config.Parts) {
        ResourceData part = drop.GetResourceData(*_partsModule, *_partsUpgradeModule);
        parts.push_back(part.inventoryData->ItemData);
    }
}

}  // namespace game
