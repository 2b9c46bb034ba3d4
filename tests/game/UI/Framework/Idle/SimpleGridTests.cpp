/*
 * Fills a SimpleGrid that has fewer cells than items and checks which parts lose their bonus flag.
 * The grid sorts the items, shows as many as fit and clears the flag of the shown bonus parts
 * through the parts module. A recording module in the container notes those calls, while the part
 * records kept by the fixture show the resulting flags.
 */
#include "game/UI/Framework/Idle/SimpleGrid.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Guid.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/UI/Framework/Inventory/ResourceView.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

namespace simple_grid_tests {

// Counts the bonus flags cleared through it, as the parts module saves them.
class RecordingPartsModule : public game::PartsModule {
public:
    // Notes the part and then forwards to the base class, so the flag really changes and a test
    // can check both the call and the record.
    void SetBonusFlag(game::IPartInventoryData& part, bool value) override {
        cleared.push_back(part.DefId());
        PartsModule::SetBonusFlag(part, value);
    }
    std::vector<std::string> cleared;
};

}  // namespace simple_grid_tests

class SimpleGridTests : public ::testing::Test {
protected:
    SimpleGridTests()
        : ui({}, [this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(partsConfig);
              // Registered as the base type, so code that asks for PartsModule receives the
              // recorder.
              builder.RegisterInstance(parts).As<game::PartsModule>();
          }) {
        partsConfig.RarityVisualConfig._rarityVisuals = {{.Rarity = game::RarityType::Common}};
        // Two tiers, because the tests tell the order of bonus parts by their tier.
        partsConfig.TiersVisualConfig._tierVisuals = {{.Tier = game::PartTier::Tier1},
                                                      {.Tier = game::PartTier::Tier2}};
        partsConfig.PartTypeConfigs = {{.Type = game::PartType::Weapon}};
        definition.SetAssetName("Blaster");
    }

    // A grid with `rows` rows of `columns` cells, without a row template.
    game::SimpleGrid& Grid(int rows, int columns) {
        engine::SceneObject& root = engine::SceneObject::Create("Grid");
        // The root stays inactive until the fields are set and injection is done, so the grid
        // never becomes active half wired.
        root.SetActive(false);
        root.AddRectTransform();
        engine::SceneObject& container = ui_test_support::UiWorld::Child(root, "Container");
        // These rows are the whole capacity: without a row template the grid cannot add more, so 1
        // row of 3 columns holds 3 items.
        for (int i = 0; i < rows; ++i) ui_test_support::UiWorld::Child(container, "Row" + std::to_string(i));
        engine::SceneObject& cell = ui_test_support::UiWorld::Child(root, "Cell");
        cell.SetActive(false);
        game::SimpleGrid& grid = root.AddComponent<game::SimpleGrid>();
        grid._rewardsContainer = container.GetRectTransform();
        grid._rewardTemplate = &cell.AddComponent<game::ResourceView>();
        grid._columnsCount = columns;
        ui.Scope().Inject(grid);
        root.SetActive(true);
        return grid;
    }
    game::ResourceData Part(const std::string& id, game::PartTier tier, bool bonus) {
        auto record = std::make_shared<game::PartInventoryData>(
            id, game::PartType::Weapon, tier, 1, "", game::RarityType::Common,
            std::map<game::RarityType, std::string>{}, engine::DateTime());
        // Set on the record directly and not through the module, so preparing a part leaves
        // nothing in parts.cleared.
        record->SetBonusFlag(bonus);
        // Shares the record with the test, in the order of the calls. Inside a braced list the
        // calls run from left to right, so records[0] is the first part written there.
        records.push_back(record);
        return game::ResourceData(
            &definition, 1, false,
            std::make_shared<game::UnStackableGameResourceItem>(engine::Guid::NewGuid(), record));
    }

    game::GlobalPartsConfig partsConfig;
    simple_grid_tests::RecordingPartsModule parts;
    ui_test_support::UiWorld ui;
    game::CoinsResource coins;
    game::BodyPartDataConfig definition;
    std::vector<std::shared_ptr<game::PartInventoryData>> records;
};

TEST_F(SimpleGridTests, OnlyThePartsShownLoseTheirBonusFlagThroughThePartsModule) {
    game::SimpleGrid& grid = Grid(1, 3);
    // Sorted, the four items are coins, High (Tier2), Low (Tier1) and Plain. Three cells take the
    // first three, and Plain, which has no bonus, is left over.
    grid.SetupResources({Part("Low", game::PartTier::Tier1, true), game::ResourceData(&coins, 50),
                         Part("High", game::PartTier::Tier2, true),
                         Part("Plain", game::PartTier::Tier2, false)});
    ASSERT_EQ(grid.Rewards().size(), 3u) << "one row of three: the fourth item finds no row";
    EXPECT_EQ(parts.cleared, (std::vector<std::string>{"High", "Low"}))
        << "coins first, then bonus parts by tier";
    EXPECT_FALSE(records[0]->IsBonus());
    EXPECT_FALSE(records[1]->IsBonus());
    EXPECT_FALSE(records[2]->IsBonus()) << "it never had the flag";
}

TEST_F(SimpleGridTests, APartLeftOutKeepsItsBonusFlag) {
    game::SimpleGrid& grid = Grid(1, 2);
    // Coins and the Tier2 part fill the two cells. The Tier1 part comes third, finds no cell and
    // must keep its flag.
    grid.SetupResources({game::ResourceData(&coins, 50), Part("Shown", game::PartTier::Tier2, true),
                         Part("LeftOut", game::PartTier::Tier1, true)});
    EXPECT_EQ(grid.Rewards().size(), 2u);
    EXPECT_EQ(parts.cleared, std::vector<std::string>{"Shown"});
    EXPECT_TRUE(records[1]->IsBonus()) << "the bonus mark is still to be seen";
}
