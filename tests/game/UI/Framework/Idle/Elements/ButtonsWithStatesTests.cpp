/*
 * Checks two button components that map a state to a list of visuals: one with a fixed set of
 * states and a base for custom enums. A state change activates the entries of that state,
 * deactivates the others and hands one entry's image to the button as its target graphic. The two
 * differ when a state has no entry: the first throws, the second hides every visual and still
 * applies the state.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithCustomStatesBase.h"
#include "game/UI/Framework/Idle/Elements/ButtonsWithStates/ButtonWithStates.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace buttons_tests {

enum class Look { First, Second, Third };

// Counts the calls of the hook that runs after a state is applied, which tells an applied change
// from an ignored one.
class LookButton : public game::ButtonWithCustomStatesBase<Look> {
public:
    int changed = 0;

protected:
    void AfterStateChanged() override { ++changed; }
};

}  // namespace buttons_tests

using namespace buttons_tests;
using State = game::ButtonWithStates::ButtonState;

class ButtonsWithStatesTests : public ::testing::Test {
protected:
    // The image is needed because the entries refer to it as the graphic that the button tints.
    engine::SceneObject& Visual(engine::SceneObject& root, const char* name) {
        engine::SceneObject& visual = engine::SceneObject::Create(name, &root.GetTransform());
        visual.AddComponent<engine::Image>();
        return visual;
    }

    testing_support::HeadlessWorld world;
};

TEST_F(ButtonsWithStatesTests, AStateShowsEveryEntryOfItTintsTheFirstAndHidesTheRest) {
    engine::SceneObject& root = engine::SceneObject::Create("Claim");
    auto& button = root.AddComponent<engine::Button>();
    auto& states = root.AddComponent<game::ButtonWithStates>();
    // Claimed has two entries, so the test can show that both visuals appear while the button
    // tints just the first of them, at index 1.
    for (auto [state, name] :
         {std::pair{State::Enabled, "Enabled"}, {State::Claimed, "ClaimedA"}, {State::Claimed, "ClaimedB"}}) {
        engine::SceneObject& visual = Visual(root, name);
        game::ButtonWithStates::ButtonStateWithText entry;
        entry._state = state;
        entry._controlledVisual = &visual;
        entry._buttonImg = visual.GetComponent<engine::Image>();
        states._buttonStates.push_back(entry);
    }
    states.ChangeState(State::Claimed);
    EXPECT_FALSE(states._buttonStates[0]._controlledVisual->ActiveSelf());
    EXPECT_TRUE(states._buttonStates[1]._controlledVisual->ActiveSelf());
    EXPECT_TRUE(states._buttonStates[2]._controlledVisual->ActiveSelf());
    EXPECT_EQ(button.TargetGraphic(), states._buttonStates[1]._buttonImg.Get());
    EXPECT_EQ(states.CurrentState(), State::Claimed);

    // Locking the button turns its transition off so the current look is kept without the disabled
    // tint; unlocking brings the colour tint back.
    states.SetInteractable(false);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(button.GetTransition(), engine::Selectable::Transition::None) << "no disabled tint";
    EXPECT_TRUE(states._buttonStates[1]._controlledVisual->ActiveSelf()) << "the look stays";
    states.SetInteractable(true);
    EXPECT_EQ(button.GetTransition(), engine::Selectable::Transition::ColorTint);

    // A state without an entry is an error for ChangeState, while Get answers the same question
    // with null.
    EXPECT_THROW(states.ChangeState(State::Closed), engine::InvalidOperationException);
    EXPECT_EQ(states.Get(State::Closed), nullptr);
}

TEST_F(ButtonsWithStatesTests, ACustomStateWithoutAnEntryHidesAllTintsTheFirstAndStillCountsAsApplied) {
    engine::SceneObject& root = engine::SceneObject::Create("Upgrade");
    auto& button = root.AddComponent<engine::Button>();
    auto& looks = root.AddComponent<LookButton>();
    for (auto [look, name] : {std::pair{Look::First, "First"}, {Look::Second, "Second"}}) {
        engine::SceneObject& visual = Visual(root, name);
        LookButton::ButtonState entry;
        entry.State = look;
        entry.Object = &visual;
        entry.Graphic = visual.GetComponent<engine::Image>();
        looks._states.push_back(entry);
    }
    // Third has no entry on purpose. Both visuals go inactive and the target graphic falls back to
    // the entry at index 0.
    looks.ChangeState(Look::Third);
    EXPECT_FALSE(looks._states[0].Object->ActiveSelf());
    EXPECT_FALSE(looks._states[1].Object->ActiveSelf());
    EXPECT_EQ(button.TargetGraphic(), looks._states[0].Graphic.Get());
    EXPECT_EQ(looks.CurrentState(), Look::Third);
    looks.ChangeState(Look::Third);
    EXPECT_EQ(looks.changed, 2) << "applying the current state again runs the hook again";

    // Created this late because a button added without entries logs a message of its own, as the
    // next test shows; the count of 1 covers ChangeText alone.
    game::test::LogCapture log;
    looks.ChangeText(Look::Second, "Go");
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries().back().message, "Second: its label is missing");
}

TEST_F(ButtonsWithStatesTests, ACustomButtonWithoutStatesSaysSoAndIgnoresStateChanges) {
    // The capture must exist before the button is added, since the message is logged during
    // AddComponent, with no frame in between.
    game::test::LogCapture log;
    engine::SceneObject& root = engine::SceneObject::Create("Empty");
    root.AddComponent<engine::Button>();
    auto& looks = root.AddComponent<LookButton>();
    EXPECT_EQ(log.Entries().back().message, "Empty: Button has no states configured");
    looks.ChangeState(Look::Second);
    EXPECT_EQ(looks.changed, 0);
    EXPECT_EQ(looks.Get(Look::Second), nullptr);
}
