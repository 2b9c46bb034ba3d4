#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/Idle/Chests/IdleChestRewardsData.h"
#include "game/Progress/Equipment/LootBox/LootBoxModuleState.h"

namespace game {

class FixedLootBoxConfig;
class GameResourcesModule;
class ILootBoxConfig;
class PartsModule;
class PartsUpgradeModule;

// Opens loot boxes: pays a pull's price, rolls the box's contents and grants them to the wallet under
// the caller's source, and keeps per box (by its name, in the saved record) how many of its fixed first
// pulls were used. So far the boxes of fixed contents, as boxes and as the fixed first pulls of any box;
// the leveled boxes, their levels, upgrades and part counts come with the shop's gacha cells.
class LootBoxModule : public MetaModuleBase<LootBoxModuleState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies = engine::TypeList<LazyState<LootBoxModuleState>&, GameResourcesModule&, PartsModule*,
                                          PartsUpgradeModule*>;

    LootBoxModule(LazyState<LootBoxModuleState>& state, GameResourcesModule& gameResourcesModule,
                  PartsModule* partsModule = nullptr, PartsUpgradeModule* partsUpgradeModule = nullptr);

    // One pull: the box's next unused fixed first pull at that entry's own price, else the box itself at
    // its price. False, with empty contents, when the wallet cannot pay; nothing changes then and the
    // fixed entry stays for the next pull. With `virtualRewards` the contents are rolled without paying
    // or granting anything, and the box state changes as in a paid pull. Throws NotSupportedException for
    // contents of another kind than fixed, and InvalidOperationException for contents with parts while
    // the parts modules are not installed (both before anything is paid or counted).
    virtual bool TryPull(const ILootBoxConfig& config, std::string_view source, IdleChestRewardsData& result,
                         bool virtualRewards = false);
    // The multiple pull: the box's CostForMultiple price, paid once, covers its box count of pulls, each
    // taking the next fixed first pull as TryPull does; the contents of all go to one result. False, with
    // empty contents and nothing changed, when the wallet cannot pay. Throws as TryPull.
    virtual bool TryPullMultiple(const ILootBoxConfig& config, std::string_view source,
                                 IdleChestRewardsData& result);

private:
    // The config the next pull opens after `fixedPulls` fixed pulls: the next fixed entry, else the box.
    static const ILootBoxConfig& TryGetFixedConfig(const ILootBoxConfig& config, std::int32_t fixedPulls);
    // Rolls the contents of `config` (fixed contents only), appending them. Throws as TryPull.
    void Roll(const ILootBoxConfig& config, std::vector<std::shared_ptr<IInventoryData>>& parts,
              std::vector<ResourceRewardData>& rewards) const;
    // Each drop's amount drawn in its range, both ends included; an amount of 0 gives nothing.
    static void GetResourceRewards(const FixedLootBoxConfig& config,
                                   std::vector<ResourceRewardData>& rewards);
    // The definite parts, each at its level.
    void GetPartRewards(const FixedLootBoxConfig& config,
                        std::vector<std::shared_ptr<IInventoryData>>& parts) const;
    void ApplyRewards(const IdleChestRewardsData& rewards, std::string_view source);
    bool CanPay(const ILootBoxConfig& config, std::int32_t price) const;

    GameResourcesModule& _gameResourcesModule;
    PartsModule* _partsModule;
    PartsUpgradeModule* _partsUpgradeModule;
};

}  // namespace game
