/*
 * Shows a hand-built window through the UI manager and follows it in simulated time: its close
 * buttons do nothing while the new emblem fades in over the old one, then they work, and pressing
 * one removes the window. A second test checks that the replacer stands in for an empty parts
 * list. The fixture's constructor registers the template, which has to happen before a test calls
 * Show.
 */
#include "game/UI/MainScreen/NewTierWindow.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

namespace game {
namespace {

// The window built by hand with two close buttons, the emblems, the parts block and its replacer, and a
// part prototype; no tier transition and no parts catalogue reach it.
class NewTierWindowTests : public ::testing::Test {
protected:
    NewTierWindowTests() {
        ui.AddWindowTemplate<NewTierWindow>("NewTierWindow", [](NewTierWindow& window) {
            engine::SceneObject& root = window.GetObject();
            using ui_test_support::UiWorld;
            for (const char* name : {"Close", "CloseArea"})
                window._closeButtons.emplace_back(&UiWorld::Child(root, name).AddComponent<engine::Button>());
            window._oldEmblem = &UiWorld::Child(root, "Old").AddComponent<engine::Image>();
            window._newEmblem = &UiWorld::Child(root, "New").AddComponent<engine::Image>();
            window._newEmblemRays = &UiWorld::Child(root, "Rays").AddComponent<engine::Image>();
            window._partsDisplay = &UiWorld::Child(root, "Parts");
            window._partsReplacer = &UiWorld::Child(root, "NoParts");
            window._partPrototype =
                &UiWorld::Child(*window._partsDisplay.Get(), "Part").AddComponent<NewPartRewardView>();
            // The waits in the tests are measured against this one second: 0.5 falls inside the
            // sequence and 1.1 after it.
            window._emblemSequenceDuration = 1;
        });
    }
    // One disabled button is enough for false, so only a true answer speaks for all of them.
    bool CloseButtonsWork(NewTierWindow& window) {
        for (const auto& button : window._closeButtons)
            if (!button->Interactable()) return false;
        return true;
    }

    ui_test_support::UiWorld ui;
};

TEST_F(NewTierWindowTests, TheCloseButtonsWorkOnceTheEmblemsTurnIsOver) {
    NewTierWindow& window = ui.Manager().Show<NewTierWindow>();
    ui.Frames(2);
    EXPECT_FALSE(CloseButtonsWork(window));
    ui.Seconds(0.5);
    EXPECT_FALSE(CloseButtonsWork(window));
    // Halfway through, the alphas are only bounded, so the check does not depend on the exact
    // frame or easing.
    EXPECT_GT(window._newEmblem->GetColor().a, 0.2f);
    EXPECT_LT(window._oldEmblem->GetColor().a, 0.8f);
    ui.Seconds(0.6);
    EXPECT_TRUE(CloseButtonsWork(window));
    EXPECT_FLOAT_EQ(window._newEmblem->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(window._oldEmblem->GetColor().a, 0.0f);
    // The emblems have settled by now, so a different angle a second later shows that the rays
    // keep turning after the fade.
    const float rays = window._newEmblemRays->GetTransform().LocalEulerAngles().z;
    ui.Seconds(1);
    EXPECT_NE(window._newEmblemRays->GetTransform().LocalEulerAngles().z, rays);

    // Index 1 is CloseArea, the second name in the template's list.
    window._closeButtons[1]->OnClick().Invoke();
    ui.Frames(2);
    EXPECT_EQ(ui.Manager().Get<NewTierWindow>(), nullptr);
}

TEST_F(NewTierWindowTests, ATierWithoutNewPartsShowsTheReplacerInsteadOfTheList) {
    NewTierWindow& window = ui.Manager().Show<NewTierWindow>();
    ui.Frames(2);
    EXPECT_TRUE(window.Items().empty());
    EXPECT_FALSE(window._partsDisplay->ActiveSelf());
    EXPECT_TRUE(window._partsReplacer->ActiveSelf());
    // The prototype has to be inactive by its own flag, because its parent being hidden would not
    // change what ActiveSelf returns.
    EXPECT_FALSE(window._partPrototype->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace game
