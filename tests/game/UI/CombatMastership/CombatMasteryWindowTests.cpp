/*
 * Covers the combat mastery window, its journey panel and its part window in the shipped hub, from
 * gained experience to chosen buffs that survive a restart. Experience is given through the
 * mastery module, a script taps from the Gym tab to the window under test, and the checks compare
 * labels, fills, wallet and saved selections. The part window fixture builds on the window fixture
 * and starts with the chair at level 2. The restart test stands apart, as it needs two contexts
 * over one data folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/UI/CombatMastership/CombatMasteryJourneyPanel.h"
#include "game/UI/CombatMastership/CombatMasteryPartWindow.h"
#include "game/UI/CombatMastership/CombatMasteryWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/TempFolder.h"

namespace mastery_window_test {

using game::CombatMasteryWindow;

// The mastery window of the shipped hub after a first launch, opened from the Gym tab's card.
class CombatMasteryWindowTests : public ::testing::Test {
protected:
    CombatMasteryWindowTests() {
        context.OpenHub();
        mastery = &context.Root().Resolve<game::CombatMasteryModule>();
    }
    void Play(std::string_view lines) {
        const std::string failure = context.PlayScript(lines, "mastery", 600);
        ASSERT_TRUE(failure.empty()) << failure << "\n" << lines;
    }
    // Waits for the gym card's Active object before tapping it, and lets two frames pass so the
    // labels are filled before they are read. Returns null when no such window is in the scene.
    CombatMasteryWindow* OpenWindow() {
        Play(
            "tap Tabs/Gym\nwait-shown \"GymWindow/Cards/CombatMastery/Active\" 5\n"
            "tap \"GymWindow/Cards/CombatMastery\"\nwait-shown \"CombatMasteryWindow(Clone)\" 5\n"
            "wait 2 frames");
        return context.World().Engine().Scenes().FindFirstObjectOfType<CombatMasteryWindow>();
    }
    // A missing label gives a marker text in place of a crash, so a comparison fails with a
    // readable message.
    static std::string TextOf(engine::Ref<engine::Text>& text) {
        return text.Get() ? text.Get()->GetText() : "<none>";
    }

    root_test_support::MetaRootContext context;
    game::CombatMasteryModule* mastery = nullptr;
};

TEST_F(CombatMasteryWindowTests, TheGymCardOpensTheWindowWithTheKindsLevelsAndTheJourney) {
    // The chair's ladder needs 10 and 30 experience for its first two levels.
    game::CombatMasteryPartUpgradeData result;
    // 31 is past 30 but short of 10 plus 30, so reaching level 2 shows that the ladder's numbers
    // are totals and not amounts per level.
    ASSERT_TRUE(mastery->TryApplyExperienceToPart(game::PartType::Body, "ClassicChair_Group", 31.0f, result));
    ASSERT_EQ(result.MasteryLevel, 2);

    CombatMasteryWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SelectedTab(), CombatMasteryWindow::MasteryTab);
    EXPECT_TRUE(window->IsShown().Value());
    // A ladder of n steps counts n - 1 levels: 13 steps give 12, and two gained levels give 2/12
    // and a fill of about 0.167.
    EXPECT_EQ(TextOf(window->_chairs.Get()->_progressText), "2/12") << "one chair group of 13 steps";
    EXPECT_NEAR(window->_chairs.Get()->_fill.Get()->FillAmount(), 2.0f / 12.0f, 1e-5f);
    // The maximum adds up over the groups of a kind: 14 + 11 = 25.
    EXPECT_EQ(TextOf(window->_weapons.Get()->_progressText), "0/25") << "two weapon groups, 14 levels and 11";
    // Two levels: the first journey step (1) is reached, the next buff step asks for 3.
    EXPECT_EQ(TextOf(window->_journeyText), "2/3");
    EXPECT_EQ(TextOf(window->_currentStep.Get()->_masteryText), "1");
    EXPECT_EQ(TextOf(window->_nextStep.Get()->_masteryText), "3");
    EXPECT_FALSE(TextOf(window->_nextStep.Get()->_buffText).empty()) << "the next step's buff is described";
    EXPECT_NE(engine::File::ReadAllText(context.DataFolder() / "AnalyticsEvents.jsonl")
                  .find("\"page_name\":\"combat_mastery\""),
              std::string::npos);

    // Closing returns to the gym; the next opening shows the levels gained meanwhile.
    Play(
        "tap \"CombatMasteryWindow(Clone)/Close\"\nwait 2 frames\nassert-shown "
        "\"GymWindow/Cards/CombatMastery\"");
    // Given while the window is closed, so the new label shows that opening reads the module
    // afresh. The expected level comes from the result, not from a fixed number.
    ASSERT_TRUE(mastery->TryApplyExperienceToPart(game::PartType::Body, "ClassicChair_Group", 30.0f, result));
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->_chairs.Get()->_progressText), std::to_string(result.MasteryLevel) + "/12");
}

TEST_F(CombatMasteryWindowTests, TheJourneyButtonListsEveryBuffStepWithTheOngoingOneMarked) {
    game::CombatMasteryPartUpgradeData result;
    ASSERT_TRUE(mastery->TryApplyExperienceToPart(game::PartType::Body, "ClassicChair_Group", 31.0f, result));
    CombatMasteryWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    game::CombatMasteryJourneyPanel* panel = window->_journeyPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    Play("tap \"CombatMasteryWindow(Clone)/Content/Mastery/JourneyButton\"\nwait 2 frames");
    ASSERT_TRUE(panel->GetObject().ActiveSelf());
    // The shipped journey's buff steps ask for 3, 8, 16, 25 and 40 levels.
    const auto& rows = panel->Rows();
    ASSERT_EQ(rows.size(), 5u);
    const char* masteries[] = {"3", "8", "16", "25", "40"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(TextOf(rows[i].Get()->_masteryText), masteries[i]) << i;
        EXPECT_FALSE(TextOf(rows[i].Get()->_buffText).empty()) << i;
        EXPECT_EQ(rows[i].Get()->_currentMark.Get()->ActiveSelf(), i == 0)
            << "two levels: the first is ongoing";
    }
    // Two levels fill two thirds of the first row's 3. The second row stays at 0, not 2/8, as its
    // stretch begins after the first is done.
    EXPECT_NEAR(rows[0].Get()->_fill.Get()->FillAmount(), 2.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rows[1].Get()->_fill.Get()->FillAmount(), 0.0f);
    Play("tap \"CombatMasteryWindow(Clone)/JourneyPanel/Close\"\nwait 2 frames");
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
}

// The chair's part window, opened from the mastery window's chairs panel, with the chair at level 2.
class CombatMasteryPartWindowTests : public CombatMasteryWindowTests {
protected:
    // The base constructor has set mastery by now. The chair gains its levels before a window is
    // opened, so entries 0 and 1 are reached and entry 2 is the first locked one.
    CombatMasteryPartWindowTests() {
        game::CombatMasteryPartUpgradeData result;
        mastery->TryApplyExperienceToPart(game::PartType::Body, "ClassicChair_Group", 31.0f, result);
        resources = &context.Root().Resolve<game::GameResourcesModule>();
    }
    // Keeps the mastery window in the member as well, since tests look at it again after the part
    // window has closed. Returns null when the mastery window didn't open.
    game::CombatMasteryPartWindow* OpenChairs() {
        window = OpenWindow();
        if (!window) return nullptr;
        Play(
            "tap \"CombatMasteryWindow(Clone)/Content/Mastery/Kinds/Chairs\"\n"
            "wait-shown \"CombatMasteryPartWindow(Clone)/Ladder\" 5\nwait 2 frames");
        return window->PartWindow();
    }
    // The level row of saved entry `index`.
    static game::CombatMasteryPartMasteryStep* Level(game::CombatMasteryPartWindow& part,
                                                     std::int32_t index) {
        // Rows are shown from the highest level down, so a row is found by its Index and not by
        // its place; entry 0 is the last row. Null when no row has the index.
        for (game::CombatMasteryPartMasteryStep* level : part.ShownLevels())
            if (level->Data().Index == index) return level;
        return nullptr;
    }
    // Reads the choice from the module and not from the view. Steps may be shorter than the
    // ladder, holding two entries for the chair at level 2, so an entry beyond it counts as
    // NotSelected.
    game::MasteryPartBuffSelection Chosen(std::size_t entry) const {
        const game::MasteryPartProgress* chair = mastery->FindProgress("ClassicChair_Group");
        return chair && entry < chair->Steps.size() ? chair->Steps[entry].Selection
                                                    : game::MasteryPartBuffSelection::NotSelected;
    }
    std::int64_t Coffee() const { return resources->Count("Coffee_Res"); }

    game::GameResourcesModule* resources = nullptr;
    CombatMasteryWindow* window = nullptr;
};

TEST_F(CombatMasteryPartWindowTests, TheChairsPanelOpensTheLadderHighestLevelFirst) {
    game::CombatMasteryPartWindow* part = OpenChairs();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Kind(), game::PartType::Body);
    EXPECT_EQ(TextOf(part->_title), "Chairs");
    EXPECT_EQ(TextOf(part->_groupLevel), "Lv. 2");
    const auto levels = part->ShownLevels();
    ASSERT_EQ(levels.size(), 12u) << "one row per level of the 13-step ladder";
    // Index starts at 0 and the label at 1: 12 rows run from index 11 down to 0, whose text is 1.
    EXPECT_EQ(levels.front()->Data().Index, 11);
    EXPECT_EQ(levels.back()->Data().Index, 0);
    EXPECT_EQ(TextOf(levels.back()->_levelText), "1");
    // Reached levels are open, the others locked.
    EXPECT_FALSE(Level(*part, 1)->_left.Get()->_lockedObject.Get()->ActiveSelf());
    // At level 2, index 1 is the second level, reached, and index 2 the third, still locked.
    EXPECT_TRUE(Level(*part, 2)->_left.Get()->_lockedObject.Get()->ActiveSelf());
}

TEST_F(CombatMasteryPartWindowTests, AFirstChoiceCostsTheLevelsPriceAndAChangeTheSwitchPriceAndFlips) {
    resources->Add("Coffee_Res", 100, game::Grade::Common, "test");
    game::CombatMasteryPartWindow* part = OpenChairs();
    ASSERT_NE(part, nullptr);
    const game::PriceData::PriceElement& switchPrice = mastery->Config().SwitchBuffPrice;
    const std::uint32_t firstPrice = Level(*part, 0)->Data().Config->BuffActivationPrice.count;

    Level(*part, 0)->_left.Get()->_button.Get()->Press();
    EXPECT_EQ(Chosen(0), game::MasteryPartBuffSelection::Left);
    EXPECT_EQ(Coffee(), 100 - static_cast<std::int64_t>(firstPrice));
    EXPECT_TRUE(Level(*part, 0)->_left.Get()->_selectedObject.Get()->ActiveSelf());

    // Tapping the chosen side again still flips to the other buff, for the switch price.
    Level(*part, 0)->_left.Get()->_button.Get()->Press();
    EXPECT_EQ(Chosen(0), game::MasteryPartBuffSelection::Right);
    // 100 minus both prices: the flip is charged on top and the first price isn't given back.
    EXPECT_EQ(Coffee(), 100 - static_cast<std::int64_t>(firstPrice + switchPrice.count));
    EXPECT_TRUE(Level(*part, 0)->_right.Get()->_selectedObject.Get()->ActiveSelf());
    EXPECT_FALSE(Level(*part, 0)->_left.Get()->_selectedObject.Get()->ActiveSelf());

    // A level not reached yet spends nothing.
    const std::int64_t before = Coffee();
    // Entry 5 is the sixth level, out of reach at level 2; the balance is taken just before the
    // press, after both earlier charges.
    Level(*part, 5)->_right.Get()->_button.Get()->Press();
    EXPECT_EQ(Chosen(5), game::MasteryPartBuffSelection::NotSelected);
    EXPECT_EQ(Coffee(), before);

    // Closing the part window shows the choice on the mastery window.
    Play("tap \"CombatMasteryPartWindow(Clone)/Close\"\nwait 2 frames");
    EXPECT_EQ(window->PartWindow(), nullptr);
    EXPECT_TRUE(window->IsShown().Value());
}

TEST_F(CombatMasteryPartWindowTests, WithoutTheCoffeeNothingIsChosenAndTheMasteryWindowComesBack) {
    ASSERT_EQ(Coffee(), 0);
    game::CombatMasteryPartWindow* part = OpenChairs();
    ASSERT_NE(part, nullptr);
    // Entry 0 is reached and could be chosen, so the missing coffee alone stops the press.
    Level(*part, 0)->_right.Get()->_button.Get()->Press();
    Play("wait 2 frames");
    EXPECT_EQ(Chosen(0), game::MasteryPartBuffSelection::NotSelected);
    EXPECT_EQ(window->PartWindow(), nullptr) << "the part window gave way to the mastery window's shop";
    EXPECT_TRUE(window->IsShown().Value());
}

TEST_F(CombatMasteryPartWindowTests, TheGroupsWrapRoundByAJump) {
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Play(
        "tap \"CombatMasteryWindow(Clone)/Content/Mastery/Kinds/Weapons\"\n"
        "wait-shown \"CombatMasteryPartWindow(Clone)/Ladder\" 5");
    game::CombatMasteryPartWindow* part = window->PartWindow();
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->GroupCount(), 2u);
    const std::string first = TextOf(part->_groupTitle);
    Play("tap \"CombatMasteryPartWindow(Clone)/Group/Next\"\nwait 2 frames");
    EXPECT_EQ(part->GroupIndex(), 1);
    EXPECT_NE(TextOf(part->_groupTitle), first);
    EXPECT_EQ(part->ShownLevels().size(), 11u) << "the second weapon's 12-step ladder";
    // With two groups, a step of 1 from index 1 wraps to 0, and a step of -1 from 0 wraps to 1.
    part->Move(1);
    EXPECT_EQ(part->GroupIndex(), 0) << "past the last: the first";
    part->Move(-1);
    EXPECT_EQ(part->GroupIndex(), 1) << "before the first: the last";
    EXPECT_THROW(part->ShowKind(game::PartType::Gamepad), engine::ArgumentOutOfRangeException);
}

TEST(CombatMasteryPartWindowRestartTests, AChosenBuffIsKeptOverARestart) {
    // Declared first so the folder outlives both contexts that use it.
    testing_support::TempFolder data;
    std::int64_t coffee = 0;
    {
        // The inner block is the first run: its context is destroyed at the closing brace, before
        // a second one opens the same folder.
        root_test_support::MetaRootContext context({.dataFolder = data.Path()});
        context.OpenHub();
        auto& mastery = context.Root().Resolve<game::CombatMasteryModule>();
        auto& resources = context.Root().Resolve<game::GameResourcesModule>();
        game::CombatMasteryPartUpgradeData result;
        ASSERT_TRUE(
            mastery.TryApplyExperienceToPart(game::PartType::Body, "ClassicChair_Group", 31.0f, result));
        resources.Add("Coffee_Res", 100, game::Grade::Common, "test");
        const std::string failure = context.PlayScript(
            "tap Tabs/Gym\nwait-shown \"GymWindow/Cards/CombatMastery/Active\" 5\n"
            "tap \"GymWindow/Cards/CombatMastery\"\nwait-shown \"CombatMasteryWindow(Clone)\" 5\n"
            "tap \"CombatMasteryWindow(Clone)/Content/Mastery/Kinds/Chairs\"\n"
            "wait-shown \"CombatMasteryPartWindow(Clone)/Ladder\" 5\nwait 2 frames",
            "mastery", 600);
        ASSERT_TRUE(failure.empty()) << failure;
        auto* part = context.World().Engine().Scenes().FindFirstObjectOfType<game::CombatMasteryPartWindow>();
        ASSERT_NE(part, nullptr);
        // Entry 1 is chosen and entry 0 left alone, so the reload also shows that a choice returns
        // to its own level and not to the first free one.
        for (game::CombatMasteryPartMasteryStep* level : part->ShownLevels())
            if (level->Data().Index == 1) level->_right.Get()->_button.Get()->Press();
        ASSERT_EQ(mastery.FindProgress("ClassicChair_Group")->Steps.at(1).Selection,
                  game::MasteryPartBuffSelection::Right);
        coffee = resources.Count("Coffee_Res");
        auto save = context.Root().Resolve<game::SavesManager>().Save(false, false);
        // The save finishes over frames, so the test runs them until it is done; leaving the block
        // earlier could let the restart read an incomplete folder.
        ASSERT_TRUE(context.World().FramesUntil([&save] { return save.IsCompleted(); }));
        ASSERT_TRUE(save.GetResult());
    }
    // The hub isn't opened this time: the root's modules alone have to bring back level,
    // selections and coffee.
    root_test_support::MetaRootContext again({.dataFolder = data.Path()});
    const game::MasteryPartProgress* chair =
        again.Root().Resolve<game::CombatMasteryModule>().FindProgress("ClassicChair_Group");
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->Level, 2);
    ASSERT_EQ(chair->Steps.size(), 2u);
    EXPECT_EQ(chair->Steps[0].Selection, game::MasteryPartBuffSelection::NotSelected);
    EXPECT_EQ(chair->Steps[1].Selection, game::MasteryPartBuffSelection::Right);
    // The expected count was read after the choice was paid for, so an equal one means that the
    // spending was saved and not charged again.
    EXPECT_EQ(again.Root().Resolve<game::GameResourcesModule>().Count("Coffee_Res"), coffee);
}

}  // namespace mastery_window_test
