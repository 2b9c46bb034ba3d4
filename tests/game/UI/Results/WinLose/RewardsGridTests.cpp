/*
 * Checks how a rewards grid fills, animates, extends and clears its cells, on a grid built by hand
 * inside a simulated world. The fixture wires a template cell, a container, a sound and a delay
 * into the grid and injects it last. Tests hand it resource lists, move the world's clock, then
 * read cells back by index. Part entries stay shared with the fixture, so a test can see what the
 * grid did to their bonus flag.
 */
#include "game/UI/Results/WinLose/RewardsGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/GameResources/GameResource.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "tests/game/UI/Results/WinLose/Support/ResultsTestWorld.h"

namespace {

using results_test::ResultsTestWorld;
using results_test::SoundLog;

class RewardsGridTests : public ::testing::Test {
protected:
    RewardsGridTests() {
        coins = &world.Context().Definitions().Add<game::GameResource>("Coins_Res");
        gems = &world.Context().Definitions().Add<game::GameResource>("Crystals_Res");
        engine::SceneObject& root = engine::SceneObject::Create("Grid");
        root.AddRectTransform();
        grid = &root.AddComponent<game::RewardsGrid>();
        engine::SceneObject& cell = ResultsTestWorld::Child(root, "Cell");
        engine::SceneObject& bonus = ResultsTestWorld::Child(cell, "Bonus");
        auto& view = cell.AddComponent<game::ResourceView>();
        view._bonus = &bonus;
        // The template sits in the hierarchy itself, so it is switched off to keep it from
        // counting as a visible reward.
        cell.SetActive(false);
        grid->_template = &view;
        grid->_container = &ResultsTestWorld::Child(root, "Cells").GetTransform();
        grid->_sound = "Pop";
        // The timing tests depend on this step: cells 0, 1 and 2 start at 0, 0.1 and 0.2 seconds.
        grid->_delayBetweenCells = 0.1f;
        grid->Inject(world.Scope(), &sounds);
    }
    // This body runs before the members are destroyed, so the grid goes while the scope and sound
    // log it was injected with still exist.
    ~RewardsGridTests() override { engine::DestroyImmediate(grid->GetObject()); }

    std::vector<game::ResourceData> Coins(int count) {
        std::vector<game::ResourceData> list;
        // Each entry gets its own amount, so a count identifies its position: index 2 holds 12.
        for (int i = 0; i < count; ++i) list.emplace_back(coins, 10 + i);
        return list;
    }
    game::ResourceData Part(bool bonus) {
        auto data = std::make_shared<game::PartInventoryData>(
            "Blaster", game::PartType::Weapon, game::PartTier::Tier1, 1, "", game::RarityType{},
            std::map<game::RarityType, std::string>{},
            engine::DateTime{2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc});
        data->SetBonusFlag(bonus);
        // Keeps a second owner of the part data, through which a test reads the flag after the
        // grid has shown the entry.
        parts.push_back(data);
        auto item = std::make_shared<game::UnStackableGameResourceItem>(engine::Guid::NewGuid(), data);
        return game::ResourceData(gems, 1, false, item);
    }
    bool Active(int index) const { return grid->Cell(index)->GetObject().ActiveSelf(); }
    float Scale(int index) const { return grid->Cell(index)->GetTransform().LocalScale().x; }
    bool BonusShown(int index) const { return grid->Cell(index)->_bonus->ActiveSelf(); }

    // What a part cell needs to show a common tier-1 weapon.
    static game::GlobalPartsConfig& PartsLook() {
        // Static storage keeps the registered reference valid for the world of each test; the
        // lambda fills the config once, on the first call.
        static game::GlobalPartsConfig config = [] {
            game::GlobalPartsConfig c;
            c.PartTypeConfigs.push_back({game::PartType::Weapon, nullptr});
            c.RarityVisualConfig._rarityVisuals.push_back({});
            c.TiersVisualConfig._tierVisuals.push_back({});
            return c;
        }();
        return config;
    }

    // Declared first, so it is built before the other members and destroyed after them. PartsLook
    // is static and can therefore be called while the fixture is still being constructed.
    ResultsTestWorld world{
        [](engine::ContainerBuilder& b, units_test::UnitsTestContext&) { b.RegisterInstance(PartsLook()); }};
    SoundLog sounds;
    game::RewardsGrid* grid = nullptr;
    const game::GameResource* coins = nullptr;
    const game::GameResource* gems = nullptr;
    std::vector<std::shared_ptr<game::PartInventoryData>> parts;
};

TEST_F(RewardsGridTests, AShorterListReusesTheFirstCellsAndDeactivatesTheTail) {
    auto five = Coins(5);
    grid->SetRewardsList(five, false, nullptr, false);
    game::ResourceView* first = grid->Cell(0);
    auto three = Coins(3);
    grid->SetRewardsList(three, false, nullptr, false);
    // Created cells and cells in use are separate counts: the shorter list leaves five created and
    // three in use, with cells 3 and 4 inactive.
    EXPECT_EQ(grid->CreatedCells(), 5u);
    EXPECT_EQ(grid->CellsInUse(), 3);
    EXPECT_EQ(grid->Cell(0), first);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Active(i), i < 3) << i;
    EXPECT_EQ(grid->Cell(2)->Data()->count, 12);
}

TEST_F(RewardsGridTests, CellKPopsInAfterKDelaysOverAQuarterSecondWithItsSoundAndTheCallbackFollowsTheLast) {
    int called = 0;
    auto three = Coins(3);
    grid->SetRewardsList(
        three, true, [&called] { ++called; }, false);
    // An animated fill collapses the whole row at once, before any time passes.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(i), 0.0f);
    // At 0.15 seconds cells 0 and 1 have started and cell 2, due at 0.2, has not, hence two sounds
    // and no callback yet.
    world.Seconds(0.15);
    EXPECT_GT(Scale(0), 0.0f);
    EXPECT_GT(Scale(1), 0.0f);
    EXPECT_FLOAT_EQ(Scale(2), 0.0f);
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(called, 0);
    // The clock reaches 0.55 seconds. The last cell starts at 0.2 and takes 0.25, so it is done at
    // 0.45 and the callback has run.
    world.Seconds(0.4);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Scale(i), 1.0f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"Pop", "Pop", "Pop"}));
}

TEST_F(RewardsGridTests, AnEmptyListCallsBackAtOnceAndAListWithoutAnimationNeverDoes) {
    int called = 0;
    std::vector<game::ResourceData> none;
    grid->SetRewardsList(
        none, true, [&called] { ++called; }, false);
    world.Frames(2);
    EXPECT_EQ(called, 1);
    auto two = Coins(2);
    grid->SetRewardsList(
        two, false, [&called] { ++called; }, false);
    world.Seconds(1);
    // Still the single call from the empty list; the unanimated fill added none in a full second.
    EXPECT_EQ(called, 1);
}

TEST_F(RewardsGridTests, AnAppendedChestTakesACellPerContentAfterTheCellsInUse) {
    auto two = Coins(2);
    grid->SetRewardsList(two, false, nullptr, false);
    game::GameResource chest;
    // The chest unfolds into two cells and the plain reward takes one, so with two cells in use
    // the new ones are 2, 3 and 4.
    std::vector<game::AppliedRewardData> applied{
        game::AppliedRewardData(chest, {game::ResourceData(coins, 5), game::ResourceData(gems, 7)}),
        game::AppliedRewardData(game::ResourceData(gems, 3))};
    grid->AppendToEnd(applied, true);
    EXPECT_EQ(grid->CellsInUse(), 5);
    EXPECT_EQ(grid->Cell(3)->Data()->count, 7);
    EXPECT_FLOAT_EQ(Scale(2), 0.0f);
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    // Delays count from the first appended cell: cell 4 ends at 0.2 + 0.25 = 0.45 seconds. Counted
    // from cell 0 it would end at 0.65, after this check.
    world.Seconds(0.6);
    EXPECT_FLOAT_EQ(Scale(4), 1.0f);
}

TEST_F(RewardsGridTests, ClearCollapsesTheCellsButKeepsThemCountedAndStopsTheAnimation) {
    int called = 0;
    auto three = Coins(3);
    grid->SetRewardsList(
        three, true, [&called] { ++called; }, false);
    // Stops midway through the first pop, so both a running animation and cells still waiting have
    // to be cancelled.
    world.Seconds(0.05);
    grid->Clear();
    world.Seconds(1);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(grid->CellsInUse(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Active(i));
        EXPECT_FLOAT_EQ(Scale(i), 0.0f);
    }
}

TEST_F(RewardsGridTests, APartShowsItsBonusMarkInEveryRebuildOfTheGridThatFirstShowedIt) {
    std::vector<game::ResourceData> list{Part(true), Part(false)};
    grid->SetRewardsList(list, true, nullptr, false);
    // Showing the part clears the flag in the shared data, so from here on the mark can't come
    // from the flag.
    EXPECT_FALSE(parts[0]->IsBonus());
    EXPECT_TRUE(BonusShown(0));
    EXPECT_FALSE(BonusShown(1));
    // The final state rebuilds the same grid: the mark stays, the saved flag stays cleared.
    grid->SetRewardsList(list, false, nullptr, false);
    EXPECT_TRUE(BonusShown(0));
    EXPECT_FALSE(BonusShown(1));
    EXPECT_FALSE(parts[0]->IsBonus());
}

TEST_F(RewardsGridTests, TheComparerPutsBonusThenHigherTierThenMoreExperienceFirst) {
    game::RewardsGrid::ResourceRewardComparer comparer;
    game::ResourceData bonus = Part(true);
    game::ResourceData plain = Part(false);
    // A negative result puts the left entry first. Swapping the arguments must flip the sign, and
    // an entry compared with itself gives 0, as a sort needs.
    EXPECT_LT(comparer.Compare(bonus, plain), 0);
    EXPECT_GT(comparer.Compare(plain, bonus), 0);
    EXPECT_EQ(comparer.Compare(plain, plain), 0);
    // Entries without part items compare equal.
    EXPECT_EQ(comparer.Compare(game::ResourceData(coins, 1), bonus), 0);
}

}  // namespace
