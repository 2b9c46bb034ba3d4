/*
 * Builds one inventory cell by hand and checks what its Setup shows for a part, for a counted
 * resource and for nothing. The fixture makes the scene objects, wires them into the cell's fields
 * and registers a small parts config, which the cell needs for its colours and type data. The
 * tests then call Setup on that same cell and read the objects back. The config holds one rarity,
 * one tier and one part type, so a part outside these makes a lookup fail.
 */
#include "game/UI/Framework/Inventory/ResourceView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

using ui_test_support::UiWorld;

class ResourceViewTests : public ::testing::Test {
protected:
    // The lambda refers to parts, so parts must stay declared above ui. Its records are filled
    // after ui is built, which works only as long as the container hands out this same object.
    ResourceViewTests()
        : ui({}, [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(parts); }) {
        // Epic, Tier2 and Body are the sole records in the three tables. The second test relies on
        // the gaps: adding Rare, Tier5 or Gadget here would stop its errors from being raised.
        parts.RarityVisualConfig._rarityVisuals = {{.Rarity = game::RarityType::Epic, .Color = epic}};
        parts.TiersVisualConfig._tierVisuals = {{.Tier = game::PartTier::Tier2, .StarColor = gold}};
        parts.PartTypeConfigs = {{.Type = game::PartType::Body}};
        chair.SetAssetName("Chair_T2");
        coins.SetAssetName("Coins_Res");
        engine::SceneObject& root = engine::SceneObject::Create("Cell");
        root.AddRectTransform();
        cell = &root.AddComponent<game::ResourceView>();
        engine::SceneObject& content = UiWorld::Child(root, "Content");
        cell->_content = &content;
        cell->_empty = &UiWorld::Child(root, "Empty");
        cell->_background = &UiWorld::Child(content, "Background").AddComponent<engine::Image>();
        cell->_icon = &UiWorld::Child(content, "Icon").AddComponent<engine::Image>();
        engine::SceneObject& countObject = UiWorld::Child(content, "CountObject");
        cell->_countObject = &countObject;
        cell->_count = &UiWorld::Child(countObject, "Count").AddComponent<engine::Text>();
        engine::SceneObject& details = UiWorld::Child(content, "PartDetails");
        cell->_partDetails = &details;
        cell->_level = &UiWorld::Child(details, "Level").AddComponent<engine::Text>();
        cell->_energyCount = &UiWorld::Child(details, "Energy").AddComponent<engine::Text>();
        engine::SceneObject& stars = UiWorld::Child(details, "Stars");
        // Five stars exist whatever the tier, so a test can see both the lit ones and the ones
        // switched off.
        for (int i = 0; i < 5; ++i) UiWorld::Child(stars, "Star").AddComponent<engine::Image>();
        cell->_starsContainer = &stars.GetTransform();
        cell->_bonus = &UiWorld::Child(details, "Bonus");
        // Injection comes last, once the cell's fields are wired, and before any test calls Setup.
        ui.Scope().Inject(*cell);
    }

    // Makes a fresh part with a new id and an amount of 1. The rarity, tier and type choose which
    // config records Setup will look for, so a test can break one lookup at a time.
    game::ResourceData Part(game::RarityType rarity, game::PartTier tier, game::PartType type, bool bonus) {
        auto record = std::make_shared<game::PartInventoryData>(chair.Id(), type, tier, 3, "", rarity,
                                                                std::map<game::RarityType, std::string>{},
                                                                engine::DateTime());
        // The fraction is deliberate test input: 12.7 must appear as 12, whereas rounding would
        // give 13.
        record->SetLevelStats({{game::ParamType::PositiveEnergy, 12.7f}});
        record->SetBonusFlag(bonus);
        return game::ResourceData(
            &chair, 1, false,
            std::make_shared<game::UnStackableGameResourceItem>(engine::Guid::NewGuid(), record));
    }
    // Reads the active flag of the star objects in child order, so the result tells which stars
    // are lit and not just how many.
    std::vector<bool> StarsShown() const {
        std::vector<bool> shown;
        engine::Transform& stars = *cell->_starsContainer;
        for (int i = 0; i < stars.ChildCount(); ++i)
            shown.push_back(stars.GetChild(i).GetObject().ActiveSelf());
        return shown;
    }

    const engine::Color epic{0.6f, 0.3f, 0.9f, 1};
    const engine::Color gold{1, 0.8f, 0.2f, 1};
    game::GlobalPartsConfig parts;
    UiWorld ui;
    game::BodyPartDataConfig chair;
    game::CoinsResource coins;
    game::ResourceView* cell = nullptr;
};

TEST_F(ResourceViewTests, APartShowsItsRarityStarsLevelEnergyAndBonusAndAnAmountHidesThem) {
    cell->Setup(Part(game::RarityType::Epic, game::PartTier::Tier2, game::PartType::Body, true), false,
                game::EquipType::None);
    EXPECT_TRUE(cell->_partDetails->ActiveSelf());
    EXPECT_FALSE(cell->_countObject->ActiveSelf());
    EXPECT_EQ(cell->_background->GetColor(), epic);
    // Tier2 lights the first three of the five stars; the rest are hidden, not recoloured.
    EXPECT_EQ(StarsShown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(cell->_starsContainer->GetChild(0).GetObject().GetComponent<engine::Image>()->GetColor(), gold);
    EXPECT_EQ(cell->_level->GetText(), "1") << "level 0 without the upgrades module shows as 1";
    EXPECT_EQ(cell->_energyCount->GetText(), "12") << "the body's positive energy, truncated";
    EXPECT_TRUE(cell->_bonus->ActiveSelf());

    // The same cell is reused without a reset, so Setup has to undo what the part left behind: the
    // details go off and the counter comes on.
    cell->Setup(game::ResourceData(&coins, 1500), false, game::EquipType::None);
    EXPECT_FALSE(cell->_partDetails->ActiveSelf());
    EXPECT_TRUE(cell->_countObject->ActiveSelf());
    EXPECT_EQ(cell->_count->GetText(), game::FormatExtensions::Prettify(std::int64_t{1500}));

    // No resource at all swaps the whole content for the empty placeholder.
    cell->Setup(std::nullopt, false, game::EquipType::None);
    EXPECT_TRUE(cell->_empty->ActiveSelf());
    EXPECT_FALSE(cell->_content->ActiveSelf());
}

TEST_F(ResourceViewTests, APartWithoutItsLookRecordFailsNamingTheRecordAndTheKey) {
    struct Case {
        game::RarityType rarity;
        game::PartTier tier;
        game::PartType type;
        std::string message;
    };
    // Every row spoils a single key and keeps the other two valid. Rare with Tier2 and Body, for
    // example, can fail only on the rarity, so the message must name that table and that key.
    const std::vector<Case> cases = {
        {game::RarityType::Rare, game::PartTier::Tier2, game::PartType::Body,
         "RarityVisualConfig has no record for Rare"},
        {game::RarityType::Epic, game::PartTier::Tier5, game::PartType::Body,
         "TiersVisualConfig has no record for Tier5"},
        {game::RarityType::Epic, game::PartTier::Tier2, game::PartType::Gadget,
         "GlobalPartsConfig.PartTypeConfigs has no record for Gadget"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            cell->Setup(Part(c.rarity, c.tier, c.type, false), false, game::EquipType::None);
            // Reached only when Setup returns normally. Without it a missing record that passed
            // silently would leave the test green.
            ADD_FAILURE() << "no error";
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}
