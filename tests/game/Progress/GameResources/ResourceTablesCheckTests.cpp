/*
 * Runs ResourceTablesCheck::Check against small containers, one per case, and compares the error
 * text with the table and field at fault. The good radar table is copied and changed in one place
 * for the radar faults, while the other tables are built with their fault directly. A case with an
 * empty message expects the check to pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/DefaultInventoryData.h"
#include "game/Data/GameResources/FollowerRewardScaleConfig.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/ResourceScalingConfig.h"
#include "game/Data/OfflineRewardConfig.h"
#include "game/Progress/GameResources/ResourceTablesCheck.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {

// Each table with one fault: the start fails naming the table and the field.
TEST(ResourceTablesCheckTests, ATableThatMissesAPositionStopsTheStartNamingTableAndField) {
    economy_test::RecordsInCode records;
    const CoinsResource& coins = records.Add(CoinsResource{});
    struct Case {
        const char* name;
        // Registers the case's table. The lambdas capture by reference, so the tables are locals
        // of the test that live until the loop ends.
        std::function<void(engine::ContainerBuilder&)> tables;
        std::string message;  // empty: the tables pass
    };
    OfflineRewardCell coinCell;
    coinCell.Resource = &coins;
    // One income per radar level, at the same index as in WavesPerLevel.
    coinCell.CountPerHour = {100, 250};
    OfflineRewardConfig goodRadar;
    goodRadar.WavesPerLevel = {1, 50};
    goodRadar.RewardCells = {coinCell};
    OfflineRewardConfig lateFirstLevel = goodRadar;
    // A player on wave 1 would have reached no radar level.
    lateFirstLevel.WavesPerLevel = {2, 50};
    OfflineRewardConfig shortIncome = goodRadar;
    // Three levels against two incomes: the third level has nothing to pay.
    shortIncome.WavesPerLevel = {1, 50, 120};
    OfflineRewardConfig noCoinCell = goodRadar;
    noCoinCell.RewardCells.clear();
    ResourceScalingConfig noChapterOne;
    // Chapters 1 and 2 come before the first entry and would find none.
    noChapterOne.FollowersPerChapters = {{3, 10}};
    FollowerRewardScaleConfig noMultipliers;
    DefaultInventoryData noResource;
    // The first entry is valid, so the message must give index 1, that of the faulty entry, and
    // not just the field.
    noResource.defaultInventoryResources = {{&coins, Grade::Common, 5}, {nullptr, Grade::Common, 1}};
    // Each case registers a single table and the sound one still passes, so the check has to
    // accept that the other tables are absent.
    const std::vector<Case> cases = {
        {"sound tables", [&](auto& b) { b.RegisterInstance(goodRadar); }, ""},
        {"first radar level after wave 1", [&](auto& b) { b.RegisterInstance(lateFirstLevel); },
         "Data.OfflineRewardConfig: WavesPerLevel[0]"},
        {"fewer incomes than levels", [&](auto& b) { b.RegisterInstance(shortIncome); }, "CountPerHour"},
        {"no coin cell", [&](auto& b) { b.RegisterInstance(noCoinCell); },
         "RewardCells has no cell of Coins_Res"},
        {"no entry for chapter 1", [&](auto& b) { b.RegisterInstance(noChapterOne); },
         "ResourceScalingConfig: FollowersPerChapters"},
        {"no hard-mode multiplier", [&](auto& b) { b.RegisterInstance(noMultipliers); }, "_multipliers"},
        {"a starting entry without resource", [&](auto& b) { b.RegisterInstance(noResource); },
         "defaultInventoryResources[1].res names no resource"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new builder per case keeps one case's faulty table out of the next.
        engine::ContainerBuilder builder;
        builder.RegisterInstance(records.Provider()).As<IDefinitionsProvider>();
        c.tables(builder);
        auto container = builder.Build();
        if (c.message.empty()) {
            EXPECT_NO_THROW(ResourceTablesCheck::Check(*container));
            continue;
        }
        try {
            ResourceTablesCheck::Check(*container);
            // Reached when Check returns without throwing; otherwise a missed fault would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const engine::InvalidOperationException& e) {
            // A part of the text is enough, so the wording around the names may change. An
            // exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace game
