#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/File.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/UI/CombatMastership/CombatMasteryWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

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
    CombatMasteryWindow* OpenWindow() {
        Play(
            "tap Tabs/Gym\nwait-shown \"GymWindow/Cards/CombatMastery/Active\" 5\n"
            "tap \"GymWindow/Cards/CombatMastery\"\nwait-shown \"CombatMasteryWindow(Clone)\" 5\n"
            "wait 2 frames");
        return context.World().Engine().Scenes().FindFirstObjectOfType<CombatMasteryWindow>();
    }
    static std::string TextOf(engine::Ref<engine::Text>& text) {
        return text.Get() ? text.Get()->GetText() : "<none>";
    }

    root_test_support::MetaRootContext context;
    game::CombatMasteryModule* mastery = nullptr;
};

TEST_F(CombatMasteryWindowTests, TheGymCardOpensTheWindowWithTheKindsLevelsAndTheJourney) {
    // The chair's ladder needs 10 and 30 experience for its first two levels.
    game::CombatMasteryPartUpgradeData result;
    ASSERT_TRUE(mastery->TryApplyExperienceToPart(game::PartType::Body, "ClassicChair_Group", 31.0f, result));
    ASSERT_EQ(result.MasteryLevel, 2);

    CombatMasteryWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SelectedTab(), CombatMasteryWindow::MasteryTab);
    EXPECT_TRUE(window->IsShown().Value());
    EXPECT_EQ(TextOf(window->_chairs.Get()->_progressText), "2/12") << "one chair group of 13 steps";
    EXPECT_NEAR(window->_chairs.Get()->_fill.Get()->FillAmount(), 2.0f / 12.0f, 1e-5f);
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
    ASSERT_TRUE(mastery->TryApplyExperienceToPart(game::PartType::Body, "ClassicChair_Group", 30.0f, result));
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->_chairs.Get()->_progressText), std::to_string(result.MasteryLevel) + "/12");
}

}  // namespace mastery_window_test
