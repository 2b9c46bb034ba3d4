/*
 * Pulls loot boxes of fixed contents. TryPull checks the box kind, the parts modules and the
 * price, lets Roll make the contents, and only then spends and grants. Roll touches no wallet,
 * which is what lets a virtual pull share it.
 */
#include "game/Meta/LootBox/LootBoxModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/random/Random.h"
#include "game/Data/LootBox/FixedLootBoxConfig.h"
#include "game/Meta/GameResources/GameResourcesModule.h"
#include "game/Meta/Parts/PartsModule.h"
#include "game/Meta/Parts/PartsUpgradeModule.h"

namespace game {

LootBoxModule::LootBoxModule(GameResourcesModule& gameResourcesModule, PartsModule* partsModule,
                             PartsUpgradeModule* partsUpgradeModule)
    : _gameResourcesModule(gameResourcesModule),
      _partsModule(partsModule),
      _partsUpgradeModule(partsUpgradeModule) {}

bool LootBoxModule::TryPull(const ILootBoxConfig& config, std::string_view source,
                            IdleChestRewardsData& result, bool virtualRewards) {
    // Cleared first, so a refusal or an exception leaves the caller with empty contents.
    result = IdleChestRewardsData();
    const auto* fixed = dynamic_cast<const FixedLootBoxConfig*>(&config);
    if (!fixed) {
        throw engine::NotSupportedException("Loot box \"" + config.Name() +
                                            "\" is not of fixed contents; only those can be pulled yet");
    }
    // Roll dereferences both modules for each part, so they are required here, before it runs.
    if (!fixed->Parts.empty() && (!_partsModule || !_partsUpgradeModule)) {
        throw engine::InvalidOperationException(
            "Loot box \"" + config.Name() + "\" holds parts, which PartsModule makes; it is not installed");
    }
    // A cost of 0 or less makes the pull free, and no price resource is looked up.
    const bool paid = !virtualRewards && config.PullCost() > 0;
    const GameResourceBase* price = paid ? config.PullResource() : nullptr;
    // Refuses before rolling: at a cost of 100 with 80 in the wallet nothing is rolled. A priced
    // box without a resource is refused too.
    if (paid && (!price || _gameResourcesModule.Count(*price) < config.PullCost())) return false;
    // Rolled before the price is taken: a box whose contents cannot be made keeps the player's price.
    IdleChestRewardsData rolled = Roll(*fixed);
    // Spending can still fail after the count check; the rolled contents are then dropped
    // ungranted.
    if (paid && !_gameResourcesModule.TrySpend(price->Id(), config.PullCost(), source)) return false;
    if (!virtualRewards) {
        for (const ResourceRewardData& reward : rolled.Rewards()) _gameResourcesModule.Add(reward, source);
        for (const std::shared_ptr<IInventoryData>& part : rolled.Parts())
            _gameResourcesModule.Add(part, source);
    }
    result = std::move(rolled);
    return true;
}

IdleChestRewardsData LootBoxModule::Roll(const FixedLootBoxConfig& config) const {
    std::vector<ResourceRewardData> rewards;
    for (const ResourceDrop& drop : config.ResourceDrops) {
        if (!drop.Resource) {
            throw engine::InvalidOperationException("Loot box \"" + config.Name() +
                                                    "\" has a resource drop without its resource");
        }
        // An upper end below From is raised to it: From 5, To 2 gives exactly 5, while From 3, To
        // 5 calls Range(3, 6) and gives 3, 4 or 5. At the largest int32, to + 1 would overflow, so
        // that value is used without a roll.
        const std::int32_t to = std::max(drop.From, drop.To);
        // Both ends are included.
        const std::int32_t amount =
            to == std::numeric_limits<std::int32_t>::max() ? to : engine::Random::Range(drop.From, to + 1);
        if (amount != 0) rewards.emplace_back(*drop.Resource, amount, Grade::Common);
    }
    std::vector<std::shared_ptr<IInventoryData>> parts;
    for (const FixedPartDrop& drop : config.Parts) {
        ResourceData part = drop.GetResourceData(*_partsModule, *_partsUpgradeModule);
        parts.push_back(part.inventoryData->ItemData);
    }
    return IdleChestRewardsData(std::move(parts), std::move(rewards));
}

}  // namespace game
