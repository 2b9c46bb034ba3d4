/*
 * Checks a countdown that keeps a window's close buttons locked, writes the remaining seconds to a
 * label and then unlocks the buttons. The fixture wires a window with one button, a label and a 3
 * s limit, and the tests move the world's clock and read the label and the lock. The countdown
 * follows scaled time, so a time scale of 0 holds it.
 */
#include "game/UI/Framework/CloseWithTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessWorld.h"

class CloseWithTimerTests : public ::testing::Test {
protected:
    CloseWithTimerTests() {
        engine::SceneObject& root = engine::SceneObject::Create("Window");
        timer = &root.AddComponent<game::CloseWithTimer>();
        timer->_closeTimer =
            &engine::SceneObject::Create("Label", &root.GetTransform()).AddComponent<engine::Text>();
        timer->_closeButtonSkipBack = &engine::SceneObject::Create("SkipBack", &root.GetTransform());
        close = &engine::SceneObject::Create("Close", &root.GetTransform()).AddComponent<engine::Button>();
        timer->_closeButtons = {close};
        timer->_timeToClose = 3;
    }
    // The time scale is global, so it is put back here even when a test ends early, before the
    // next one runs.
    ~CloseWithTimerTests() override { engine::Time::SetTimeScale(1); }
    std::string Label() const { return timer->_closeTimer->GetText(); }
    bool Locked() const { return !close->Interactable() && timer->_closeButtonSkipBack->ActiveSelf(); }

    testing_support::HeadlessWorld world;
    game::CloseWithTimer* timer = nullptr;
    engine::Button* close = nullptr;
};

TEST_F(CloseWithTimerTests, TheLabelCountsTheWholeSecondsDownAndTheButtonsUnlockAfterThem) {
    timer->EnableCloseButtons(true);
    EXPECT_TRUE(Locked());
    world.Frames(1);
    EXPECT_EQ(Label(), "4") << "its first frame";
    std::vector<std::string> shown{Label()};
    while (world.Loop().Time().time < 3.2) {
        world.Frames(1);
        // Keeps a text only when it differs from the last one, so some 190 frames shrink to the
        // sequence 4, 3, 2, 1.
        if (shown.back() != Label()) shown.push_back(Label());
        if (world.Loop().Time().time < 2.95) {
            EXPECT_TRUE(Locked());
        }
    }
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_FALSE(Locked());
}

TEST_F(CloseWithTimerTests, ThePausedGameKeepsTheButtonsLocked) {
    timer->EnableCloseButtons(true);
    engine::Time::SetTimeScale(0);
    world.Seconds(5);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Label(), "4");
    engine::Time::SetTimeScale(1);
    world.Seconds(3.1);
    EXPECT_FALSE(Locked());
}

TEST_F(CloseWithTimerTests, ALaterCountdownReplacesTheRunningOne) {
    timer->EnableCloseButtons(true);
    world.Seconds(2);
    timer->EnableCloseButtons(true);
    // This is 3.5 s after the first start, when that countdown would have ended at 3 s. The second
    // has run 1.5 s, so it is still locked and shows 2.
    world.Seconds(1.5);
    EXPECT_TRUE(Locked()) << "the first countdown no longer unlocks the buttons";
    EXPECT_EQ(Label(), "2") << "one countdown writes the label";
    world.Seconds(1.6);
    EXPECT_FALSE(Locked());
}

TEST_F(CloseWithTimerTests, WithoutATimerTheButtonsUnlockAtOnceAndEveryCloseListenerIsCalled) {
    timer->SetButtonsActive(false);
    timer->EnableCloseButtons(false);
    EXPECT_FALSE(Locked());
    int closed = 0;
    timer->SetUp([&closed] { ++closed; });
    timer->SetUp([&closed] { ++closed; });
    close->Press();
    EXPECT_EQ(closed, 2);
}
