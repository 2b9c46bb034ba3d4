/*
 * Validates configuration tables from the container and throws at the first problem. Check
 * resolves each table and passes it to a helper, which either returns quietly or ends in Fail.
 * Several conditions mirror what the scalers use without testing: the index into CountPerHour, the
 * coins cell and the chapter entry.
 */
#include "game/Progress/GameResources/ResourceTablesCheck.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/DefaultInventoryData.h"
#include "game/Data/GameResources/FollowerRewardScaleConfig.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/ResourceScalingConfig.h"
#include "game/Data/OfflineRewardConfig.h"

namespace game {

namespace {

// Marked noreturn because callers carry on without a return after it: CheckRadar dereferences cell
// right after the null test.
[[noreturn]] void Fail(std::string_view table, const std::string& problem) {
    throw engine::InvalidOperationException(std::string(table) + ": " + problem);
}

void CheckDefaultInventory(const DefaultInventoryData& inventory) {
    const auto& entries = inventory.defaultInventoryResources;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string field = "defaultInventoryResources[" + std::to_string(i) + "].res";
        if (!entries[i].res) Fail(DefaultInventoryData::TypeName, field + " names no resource");
        // Tested apart from the empty reference above, so that the message can quote the id that
        // leads nowhere.
        if (!entries[i].res.TryGet()) {
            Fail(DefaultInventoryData::TypeName,
                 field + " names \"" + entries[i].res.Id() + "\", which is no resource");
        }
        if (entries[i].count < 0) Fail(DefaultInventoryData::TypeName, field + " has a negative count");
    }
}

void CheckRadar(const OfflineRewardConfig& radar, IDefinitionsProvider& definitions) {
    // empty() has to come first, as front() on an empty vector is undefined. ResScalerCoinsByRadar
    // starts from index 0, so the first threshold must be one that a player at wave 1 meets.
    if (radar.WavesPerLevel.empty() || radar.WavesPerLevel.front() > 1) {
        Fail(OfflineRewardConfig::TypeName,
             "WavesPerLevel[0] must be at most 1, so that every player has a level");
    }
    CoinsResource* coins = nullptr;
    definitions.TryGet<CoinsResource>(CoinsResource::CoinsResourceName, coins);
    const OfflineRewardCell* cell = radar.GetCellByResource(coins);
    if (!cell) Fail(OfflineRewardConfig::TypeName, "RewardCells has no cell of Coins_Res");
    // The radar scaler uses the level index on CountPerHour: five thresholds can give index 4, so
    // five values are needed. Extra values pass.
    if (cell->CountPerHour.size() < radar.WavesPerLevel.size()) {
        Fail(OfflineRewardConfig::TypeName,
             "RewardCells[Coins_Res].CountPerHour has fewer values than WavesPerLevel");
    }
}

void CheckChapterFollowers(const ResourceScalingConfig& scaling) {
    for (const FollowersPerChapter& entry : scaling.FollowersPerChapters) {
        // One such entry is enough for the follower scaler to find a match from chapter 1 on; the
        // order of entries does not matter.
        if (entry.ChapterNumber <= 1) return;
    }
    Fail(ResourceScalingConfig::TypeName, "FollowersPerChapters has no entry for chapter 1");
}

}  // namespace

void ResourceTablesCheck::Check(engine::Container& container) {
    if (const auto* inventory = container.TryResolve<DefaultInventoryData>())
        CheckDefaultInventory(*inventory);
    auto* definitions = container.TryResolve<IDefinitionsProvider>();
    // The coins resource comes from the definitions, so this check runs only when both are there.
    if (const auto* radar = container.TryResolve<OfflineRewardConfig>(); radar && definitions) {
        CheckRadar(*radar, *definitions);
    }
    if (const auto* scaling = container.TryResolve<ResourceScalingConfig>()) CheckChapterFollowers(*scaling);
    if (const auto* followers = container.TryResolve<FollowerRewardScaleConfig>();
        followers && followers->Multipliers().empty()) {
        Fail(FollowerRewardScaleConfig::TypeName, "_multipliers holds no hard-mode multiplier");
    }
}

}  // namespace game
