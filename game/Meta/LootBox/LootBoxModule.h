#pragma once

#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Data/Idle/Chests/IdleChestRewardsData.h"

namespace game {

class FixedLootBoxConfig;
class GameResourcesModule;
class ILootBoxConfig;
class PartsModule;
class PartsUpgradeModule;

// Opens loot boxes: pays a pull's price, rolls the box's contents and grants them to the wallet under
// the caller's source. So far the boxes of fixed contents; the leveled boxes, their levels and upgrades
// and the per-box saved state come with the shop's gacha cells.
class LootBoxModule {
public:
    using Dependencies = engine::TypeList<GameResourcesModule&, PartsModule*, PartsUpgradeModule*>;

    LootBoxModule(GameResourcesModule& gameResourcesModule, PartsModule* partsModule = nullptr,
                  PartsUpgradeModule* partsUpgradeModule = nullptr);
    virtual ~LootBoxModule() = default;

    // One pull. False, with empty contents, when the wallet cannot pay the price; nothing changes then.
    // With `virtualRewards` the contents are rolled without paying or granting anything. Throws
    // NotSupportedException for a box of another kind than fixed contents, and InvalidOperationException
    // for a box with parts while the parts modules are not installed (before anything is paid).
    virtual bool TryPull(const ILootBoxConfig& config, std::string_view source, IdleChestRewardsData& result,
                         bool virtualRewards = false);

private:
    IdleChestRewardsData Roll(const FixedLootBoxConfig& config) const;

    GameResourcesModule& _gameResourcesModule;
    PartsModule* _partsModule;
    PartsUpgradeModule* _partsUpgradeModule;
};

}  // namespace game
