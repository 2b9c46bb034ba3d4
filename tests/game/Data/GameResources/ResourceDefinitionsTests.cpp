/*
 * Covers how resource definitions present themselves: their ids, localization keys, icons and
 * tooltips, and how lists of owned resources are merged for display. Several tests set one
 * optional field after a first check, so the same object shows the fallback and then the explicit
 * value. Definitions are referred to by raw pointer, which means each one must outlive the entries
 * and scaled resources that point at it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Data/GameResources/Grade.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/GameResources/ScaledGameResource.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {

using economy_test::NamedResource;
using economy_test::SpriteNamed;

// A built-in answers its id straight after construction, with no asset name set. The localization
// keys are the id plus "_title" or "_desc", so changing an id also changes which texts are found.
TEST(ResourceDefinitionsTests, TheBuiltInsAnswerTheirFixedIdsAsIdAndRecordName) {
    EXPECT_EQ(CoinsResource().Id(), "Coins_Res");
    EXPECT_EQ(CrystalsResource().Id(), "Crystals_Res");
    EXPECT_EQ(ExperienceResource().Id(), "Exp_Res");
    EXPECT_EQ(FollowersResources().Id(), "Followers_Res");
    EXPECT_EQ(PrismResource().Id(), "Prism_Res");
    EXPECT_EQ(CoffeeResource().Id(), "Coffee_Res");
    // This id has no "_Res" ending, so code must not assume that every resource id carries one.
    EXPECT_EQ(ArtifactsRouletteResource().Id(), "ArtifactsRouletteResource");
    EXPECT_EQ(TicketSkipResource().Id(), "TicketSkip_Res");
    EXPECT_EQ(TreeProgressionCoinsResource().Id(), "TreeProgressionCoins_Res");
    CoinsResource coins;
    EXPECT_EQ(coins.name(), "Coins_Res");
    EXPECT_EQ(coins.TitleLocalizationKey(), "Coins_Res_title");
    EXPECT_EQ(coins.DescLocalizationKey(), "Coins_Res_desc");
    // Other kinds are known by their record name.
    TicketResource ticket;
    ticket.SetAssetName("TicketBossRush_Res");
    EXPECT_EQ(ticket.Id(), "TicketBossRush_Res");
    EventResource points;
    points.SetAssetName("HalloweenPoints_Res");
    EXPECT_EQ(points.Id(), "HalloweenPoints_Res");
    EXPECT_EQ(points.TitleLocalizationKey(), "HalloweenPoints_Res_title");
}

TEST(ResourceDefinitionsTests, AContainerIconFallsBackToTheIcon) {
    GameResource gem = NamedResource("Gem_Res");
    gem.icon = SpriteNamed("gem");
    EXPECT_EQ(gem.ContainerIcon(), gem.icon);
    gem.containerIcon = SpriteNamed("gem box");
    EXPECT_EQ(gem.ContainerIcon()->name, "gem box");
    // A kind that does not override it shows its icon.
    ChestResourceData chest;
    chest._icon = SpriteNamed("chest");
    // The qualified call bypasses virtual dispatch, so the base class implementation runs whatever
    // the chest class itself does.
    EXPECT_EQ(chest.GameResourceBase::ContainerIcon(), chest._icon);
}

TEST(ResourceDefinitionsTests, AMissingInactiveIconIsWarnedEachTimeAndTheIconShown) {
    GameResource gem = NamedResource("Gem_Res");
    gem.icon = SpriteNamed("gem");
    test::LogCapture log;
    EXPECT_EQ(gem.InactiveIcon(), gem.icon);
    EXPECT_EQ(gem.InactiveIcon(), gem.icon);
    // Two reads give two warnings, so the fallback is not remembered. The read after the sprite is
    // set adds none, and the count stays at 2.
    ASSERT_EQ(log.Count(engine::LogType::Warning), 2);
    EXPECT_EQ(log.Entries()[0].message, "Missing inactiveSprite for Gem_Res");
    gem.inactiveSprite = SpriteNamed("gem grey");
    EXPECT_EQ(gem.InactiveIcon()->name, "gem grey");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
}

TEST(ResourceDefinitionsTests, AScaledResourceShowsAsItsBaseResource) {
    CoinsResource coins;
    coins.icon = SpriteNamed("coins");
    CoinsScaledByRadarResource radar;
    radar.SetAssetName("CoinsScaledByRadar_Res");
    // The pointer does not own its target. Here coins is declared first and so is destroyed after
    // radar.
    radar.BaseResource = &coins;
    // Only the record name stays the scaled resource's own; the title, description and icons below
    // all come from the base.
    EXPECT_EQ(radar.name(), "CoinsScaledByRadar_Res");
    EXPECT_EQ(radar.TitleLocalizationKey(), "Coins_Res_title");
    EXPECT_EQ(radar.DescLocalizationKey(), "Coins_Res_desc");
    EXPECT_EQ(radar.Icon(), coins.icon);
    EXPECT_EQ(radar.ContainerIcon(), coins.icon);
}

TEST(ResourceDefinitionsTests, TooltipsShowTheNameAndTheStackablesDescription) {
    GameResource gem = NamedResource("Gem_Res");
    gem.resourceName = "Gem";
    gem.tooltipDescription = "Shiny";
    // The blocks own the tooltip data, so they are kept in a local for as long as the cast pointer
    // into them is used.
    auto blocks = gem.DataList();
    ASSERT_EQ(blocks.size(), 1u);
    const auto* text = dynamic_cast<const TooltipTextData*>(blocks[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->TooltipTitle(), "Gem");
    EXPECT_EQ(text->TooltipDescription(), "Shiny");
    ChestResourceData chest;
    chest.resourceName = "Chest";
    const auto chestBlocks = chest.DataList();
    const auto* chestText = dynamic_cast<const TooltipTextData*>(chestBlocks.at(0).get());
    ASSERT_NE(chestText, nullptr);
    // A chest yields its name with an empty description, unlike the plain resource above, which
    // shows its tooltipDescription.
    EXPECT_EQ(chestText->TooltipDescription(), "");
}

TEST(ResourceDefinitionsTests, OnlyMythicIsTheMaxGrade) {
    EXPECT_FALSE(GradeUtils::IsMaxGrade(Grade::Legendary));
    EXPECT_TRUE(GradeUtils::IsMaxGrade(Grade::Mythic));
    EXPECT_FALSE(GradeUtils::IsMaxGrade(Grade::Common));
}

// Plain entries merge by definition and add their counts, while entries with an inventory item
// keep one item per definition. The four entries become two, in the order in which their
// definitions first appear.
TEST(ResourceDefinitionsTests, StackingMergesCountsOfPlainEntriesAndKeepsTheLastItemOfADefinition) {
    GameResource gem = NamedResource("Gem_Res");
    ChestResourceData chest;
    chest.SetAssetName("Chest_Res");
    // Two separate items, so comparing pointers at the end tells which of them survived.
    auto first = std::make_shared<UnStackableGameResourceItem>();
    auto second = std::make_shared<UnStackableGameResourceItem>();
    const std::vector<ResourceData> list = {
        ResourceData(&gem, 5, true, nullptr, true, true, nullptr, "g"),
        ResourceData(&chest, 1, false, first),
        ResourceData(&gem, 7),
        ResourceData(&chest, 1, false, second),
    };
    const std::vector<ResourceData> stacked = ResourceDataExtensions::ToStackedList(list);
    ASSERT_EQ(stacked.size(), 2u);
    EXPECT_EQ(stacked[0].resource, &gem);
    // 5 + 7 = 12. The sum stays marked as scaled but carries no new or equipped mark and no id,
    // since it no longer stands for a single entry.
    EXPECT_EQ(stacked[0].count, 12);
    EXPECT_TRUE(stacked[0].isScaled);
    EXPECT_FALSE(stacked[0].isNew);
    EXPECT_FALSE(stacked[0].equipped);
    EXPECT_FALSE(stacked[0].Id.has_value());
    EXPECT_EQ(stacked[1].inventoryData, second);
}

}  // namespace game
