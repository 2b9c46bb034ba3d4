#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Data/Idle/Chests/IdleChestRewardsData.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Progress/Equipment/LootBox/LootBoxEvents.h"
#include "game/Progress/Equipment/LootBox/LootBoxModuleState.h"

namespace game {

class FixedLootBoxConfig;
class GameResourcesModule;
class IChestDropModifierModule;
class IDefinitionsProvider;
class ILootBoxConfig;
class LeveledLootBoxConfig;
class LevelPassStatisticModule;
class PartsModule;
class PartsUpgradeModule;
class UpgradedLootBoxConfig;
class WaveLootBoxConfig;
struct LootBoxLevelData;
struct ResourceDrop;

// Opens loot boxes: pays a pull's price, rolls the contents of the box at its level and grants them to
// the wallet under the caller's source. Keeps per box (by its name, in the saved record) its upgrade
// level, how many of its fixed first pulls were used and how many parts its level pools have rolled (the
// rarity pity counts with it). Every draw uses the engine's global random source; ranges include both
// ends. Main thread only.
class LootBoxModule : public MetaModuleBase<LootBoxModuleState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies =
        engine::TypeList<LazyState<LootBoxModuleState>&, GameResourcesModule&, PartsModule*,
                         PartsUpgradeModule*, IDefinitionsProvider*, LevelPassStatisticModule*,
                         engine::IPublisher<LootBoxUpgradedEvent>*, IChestDropModifierModule*>;

    LootBoxModule(LazyState<LootBoxModuleState>& state, GameResourcesModule& gameResourcesModule,
                  PartsModule* partsModule = nullptr, PartsUpgradeModule* partsUpgradeModule = nullptr,
                  IDefinitionsProvider* definitions = nullptr,
                  LevelPassStatisticModule* levelPassStatistic = nullptr,
                  engine::IPublisher<LootBoxUpgradedEvent>* lootBoxUpgraded = nullptr,
                  IChestDropModifierModule* chestDropModifier = nullptr);

    // The record, with an entry for every upgraded box of the definitions.
    LootBoxModuleState& State() override;

    // One pull: the box's next unused fixed first pull at that entry's own price, else the box itself at
    // its price, rolled at the box's level. False, with empty contents and nothing changed, when the wallet
    // cannot pay. With `virtualRewards` the contents are rolled without paying, granting or changing the
    // box's state (a preview). Parts come bonus parts first. Throws InvalidOperationException for
    // contents with parts while the parts modules are not installed (before anything is paid or counted).
    virtual bool TryPull(const ILootBoxConfig& config, std::string_view source, IdleChestRewardsData& result,
                         bool virtualRewards = false);
    // The multiple pull: the box's CostForMultiple price, paid once, covers its box count of pulls, each
    // taking the next fixed first pull as TryPull does; the contents of all go to one result. False, with
    // empty contents and nothing changed, when the wallet cannot pay. Throws InvalidOperationException for
    // a box count below 1, and as TryPull.
    virtual bool TryPullMultiple(const ILootBoxConfig& config, std::string_view source,
                                 IdleChestRewardsData& result);
    // Raises an upgraded box one level for its next upgrade's price ("lootBoxUpgrade") and publishes
    // LootBoxUpgradedEvent; false at the top level or when the wallet refuses.
    bool TryUpgradeLootBox(const UpgradedLootBoxConfig& config);
    // An upgraded box's saved level; a wave box's level by the main mode's waves count. Throws
    // ArgumentOutOfRangeException naming "config" for any other kind.
    std::int32_t GetLootBoxLevel(const ILootBoxConfig& config);
    // The part count range of one pull at the box's current level (a fixed box: its parts, twice; any
    // other kind: 0, 0). The boost's extra parts are not counted.
    void GetPartsDropCount(const ILootBoxConfig& config, std::int32_t& from, std::int32_t& to);
    // The highest tier of the level's quality pool (a fixed box: of its parts) and the most stars within
    // it; Tier1 and 1 for any other kind.
    void GetDropStars(const ILootBoxConfig& config, std::int32_t levelIndex, PartTier& tier,
                      std::int32_t& star);

    // Bonus parts before the others.
    static bool CompareByBonusFirst(const std::shared_ptr<IInventoryData>& a,
                                    const std::shared_ptr<IInventoryData>& b);

private:
    // The config the next pull opens (the next fixed entry, else the box); advances `box`'s fixed pulls
    // when `advance`.
    static const ILootBoxConfig& TryGetFixedConfig(const ILootBoxConfig& config, LootBoxState& box,
                                                   bool advance);
    // Rolls the resources and parts of `config`, counting level-pool parts on `box`.
    void Roll(const ILootBoxConfig& config, LootBoxState& box,
              std::vector<std::shared_ptr<IInventoryData>>& parts, std::vector<ResourceRewardData>& rewards);
    void GetResourceRewards(const ILootBoxConfig& config, std::vector<ResourceRewardData>& rewards);
    void PullResources(const std::vector<ResourceDrop>& drops,
                       std::vector<ResourceRewardData>& rewards) const;
    void AddResourceReward(const ResourceDrop& drop, std::vector<ResourceRewardData>& rewards) const;
    void GetPartRewards(const FixedLootBoxConfig& config,
                        std::vector<std::shared_ptr<IInventoryData>>& parts) const;
    void PullParts(const LeveledLootBoxConfig& config, LootBoxState& box,
                   std::vector<std::shared_ptr<IInventoryData>>& parts);
    void AddPartReward(const LootBoxLevelData& level, std::int32_t partCount, bool isBonus,
                       std::vector<std::shared_ptr<IInventoryData>>& parts) const;
    void ApplyRewards(const IdleChestRewardsData& rewards, std::string_view source);
    const LootBoxLevelData& LevelDataOf(const LeveledLootBoxConfig& config);
    std::int32_t GetLevelForWaveConfig(const WaveLootBoxConfig& config);
    bool CanPay(const ILootBoxConfig& config, std::int32_t price) const;
    void RequirePartsModules(const ILootBoxConfig& config) const;

    GameResourcesModule& _gameResourcesModule;
    PartsModule* _partsModule;
    PartsUpgradeModule* _partsUpgradeModule;
    IDefinitionsProvider* _definitions;
    LevelPassStatisticModule* _levelPassStatistic;
    engine::IPublisher<LootBoxUpgradedEvent>* _lootBoxUpgraded;
    IChestDropModifierModule* _chestDropModifier;
    bool _upgradedBoxesAdded = false;
};

}  // namespace game
