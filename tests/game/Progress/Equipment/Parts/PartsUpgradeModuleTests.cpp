#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Battle/Units/Support/LoggedProblems.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {
namespace {

// One saw whose row has the thresholds 100, 300 and 600, gives 50 when recycled, and costs 2 coins an
// experience point.
struct PartsUpgradeModuleTests : testing::Test {
    PartsUpgradeModuleTests() {
        world.AddWeaponGroup(
            "Saw_Group", {{PartTier::Tier1, "Saw_T1"}},
            {{"Saw_A", PartTier::Tier1, 1, {PartStat{ParamType::Damage, {10, 11, 12, 13}}}}});
        world.AddRow(PartType::Weapon, PartTier::Tier1, 1, 50, {100, 300, 600});
        world.Build();
        upgradeModule = &world.Upgrade();
    }
    PartsUpgradeModule& Upgrade() { return *upgradeModule; }
    std::shared_ptr<UnStackableGameResourceItem> Own(std::int32_t exp = 0) {
        auto item = world.Own("Saw_Group", PartTier::Tier1, 1);
        Part(*item).AddExp(exp);
        return item;
    }
    static IPartInventoryData& Part(UnStackableGameResourceItem& item) {
        return dynamic_cast<IPartInventoryData&>(*item.ItemData);
    }
    std::int64_t Coins() { return world.Wallet().Count(world.Coins()); }
    const meta_test_support::FakeAnalyticsProvider::Event* Upgraded() {
        for (const auto& event : world.Analytics().Events)
            if (event.name == "ItemUpgraded") return &event;
        return nullptr;
    }

    equipment_test::EquipmentWorld world;
    PartsUpgradeModule* upgradeModule = nullptr;
};

}  // namespace

TEST_F(PartsUpgradeModuleTests, LevelsFollowTheThresholdsOfThePartsRow) {
    auto item = Own();
    IPartInventoryData& part = Part(*item);
    EXPECT_EQ(Upgrade().GetCurrentLevel(part), 0);
    EXPECT_EQ(Upgrade().GetMaxLevel(part), 3) << "shown as 4";
    EXPECT_EQ(Upgrade().GetExpToMaxLevel(part), 600);
    EXPECT_FLOAT_EQ(Upgrade().GetProgressToNextLevel(part, 200), 0.5f);
    EXPECT_FLOAT_EQ(Upgrade().GetProgressToNextLevel(part, 50), 0.5f);
    EXPECT_FLOAT_EQ(Upgrade().GetProgressToNextLevel(part, 600), 1.0f);
    EXPECT_FLOAT_EQ(Upgrade().GetProgressToNextLevel(part, 9000), 1.0f);
    EXPECT_EQ(Upgrade().GetLevelFromExp(part, 599), 2);
    EXPECT_EQ(Upgrade().GetGainedExp(part), 50);
    const auto stats = Upgrade().GetStatsForLevel(part, 0, 2);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(std::get<1>(stats[0]), 12);
    EXPECT_FLOAT_EQ(std::get<2>(stats[0]), 20.0f);
}

TEST_F(PartsUpgradeModuleTests, AnUpgradeAddsTheRecycledExperienceForItsPriceAndDestroysTheRecycledParts) {
    auto upgraded = Own();
    const std::vector<std::shared_ptr<UnStackableGameResourceItem>> recycled = {Own(0), Own(120)};
    // The second recycled part sits in a slot: it leaves it before it is destroyed.
    ASSERT_TRUE(world.Equipment().Equip(EquipType::MainWeapon, recycled[1], false));
    world.GiveCoins(1000);
    auto& levels = world.Published<ItemUpgradedToLevelEvent>();
    auto& upgrades = world.Published<ItemUpgradedEvent>();
    auto& changes = world.Published<EquipmentChanged>();
    changes.clear();
    Upgrade().Upgrade(Part(*upgraded), recycled);
    EXPECT_EQ(Part(*upgraded).TotalExp(), 220) << "50 + (50 + 120)";
    EXPECT_EQ(Coins(), 1000 - 440);
    EXPECT_EQ(Upgrade().GetCurrentLevel(Part(*upgraded)), 1);
    EXPECT_EQ(Part(*upgraded).Stats().at(ParamType::Damage), 11);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].NewLevel, 2);
    EXPECT_EQ(levels[0].PreviousLevel, 1);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].UpgradedPart, &Part(*upgraded));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].equipType, EquipType::MainWeapon);
    EXPECT_FALSE(world.Equipment().IsEquipped(EquipType::MainWeapon));
    std::shared_ptr<UnStackableGameResourceItem> left;
    EXPECT_FALSE(world.Wallet().TryGetByGuid(recycled[0]->Guid, left));
    EXPECT_FALSE(world.Wallet().TryGetByGuid(recycled[1]->Guid, left)) << "unequipped, then destroyed";
    const auto* event = Upgraded();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->values.at("UpgradeLevelOld"), AnalyticsValue(1));
    EXPECT_EQ(event->values.at("UpgradeLevelNew"), AnalyticsValue(2));
    EXPECT_EQ(event->parameters.at("Rarity"), "Common");
    EXPECT_EQ(event->networks, AnalyticsNetworkType::Tenjin);
}

TEST_F(PartsUpgradeModuleTests, TheGainIsCappedAtTheTopLevelAndASmallOneRaisesNoLevel) {
    auto& upgrades = world.Published<ItemUpgradedEvent>();
    world.GiveCoins(1000);
    auto nearTop = Own(500);
    Upgrade().Upgrade(Part(*nearTop), {Own(950)});
    EXPECT_EQ(Part(*nearTop).TotalExp(), 600) << "1000 offered, 100 taken";
    EXPECT_EQ(Coins(), 1000 - 200);

    auto small = Own();
    auto& levels = world.Published<ItemUpgradedToLevelEvent>();
    levels.clear();
    Upgrade().Upgrade(Part(*small), {Own()});
    EXPECT_EQ(Part(*small).TotalExp(), 50);
    EXPECT_TRUE(levels.empty());
    EXPECT_EQ(upgrades.size(), 2u) << "announced all the same";
}

TEST_F(PartsUpgradeModuleTests, AnUpgradeThatCannotBePaidIsAtItsTopOrHasLostItsPresetChangesNothing) {
    world.GiveCoins(99);
    auto poor = Own();
    auto material = Own();
    Upgrade().Upgrade(Part(*poor), {material});
    EXPECT_EQ(Part(*poor).TotalExp(), 0) << "100 coins needed";
    EXPECT_EQ(Coins(), 99);

    world.GiveCoins(1000);
    auto top = Own(600);
    Upgrade().Upgrade(Part(*top), {material});
    EXPECT_EQ(Part(*top).TotalExp(), 600);

    // A preset gone from the group: found out before the experience, the coins or the material go.
    auto lost =
        std::make_shared<PartInventoryData>("Saw_T1", PartType::Weapon, PartTier::Tier1, 1, "Saw_Gone",
                                            RarityType::Common, PartsModule::RarityIds{}, engine::DateTime());
    units_test::LoggedProblems problems;
    const std::int64_t coins = Coins();
    Upgrade().Upgrade(*lost, {material});
    EXPECT_EQ(lost->TotalExp(), 0);
    EXPECT_EQ(Coins(), coins);
    std::shared_ptr<UnStackableGameResourceItem> kept;
    EXPECT_TRUE(world.Wallet().TryGetByGuid(material->Guid, kept));
    EXPECT_EQ(problems.errors.size(), 1u);
    EXPECT_EQ(Upgraded(), nullptr);

    auto rowless =
        std::make_shared<PartInventoryData>("Saw_T1", PartType::Weapon, PartTier::Tier1, 2, "Saw_A",
                                            RarityType::Common, PartsModule::RarityIds{}, engine::DateTime());
    EXPECT_THROW(Upgrade().Upgrade(*rowless, {material}), engine::InvalidOperationException);
    EXPECT_EQ(Upgrade().GetCurrentLevel(*rowless), 0) << "no row: level 0 for the screens";
    EXPECT_EQ(Upgrade().GetGainedExp(*rowless), 0);
}

TEST_F(PartsUpgradeModuleTests, SettingALevelPutsTheExperienceAtItsThresholdAndAppliedExperienceRelevels) {
    auto item = Own(150);
    IPartInventoryData& part = Part(*item);
    struct Case {
        std::int32_t level;
        std::int32_t exp;
        float damage;
    };
    for (const Case& c : std::vector<Case>{{2, 300, 12}, {9, 600, 13}, {0, 0, 10}, {-3, 0, 10}}) {
        Upgrade().SetLevel(part, c.level);
        EXPECT_EQ(part.TotalExp(), c.exp) << c.level;
        EXPECT_EQ(part.Stats().at(ParamType::Damage), c.damage) << c.level;
    }
    Upgrade().ApplyExperience(part, 0);
    EXPECT_EQ(part.TotalExp(), 0);
    Upgrade().ApplyExperience(part, 350);
    EXPECT_EQ(part.TotalExp(), 300) << "level 2's threshold: what lies above it is dropped";
    EXPECT_EQ(part.Stats().at(ParamType::Damage), 12);
}

}  // namespace game
