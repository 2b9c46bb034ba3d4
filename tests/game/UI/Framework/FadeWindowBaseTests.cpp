/*
 * Checks how windows show, hide and let callers wait for them, with a fading window and a plain
 * awaitable one opened through the window manager. A show runs the fade-in and then the window's
 * own animation; a hide fades out, deactivates the object and ends the waits. The tests hold the
 * returned tasks and step the world, so they can tell a pending task from one that completed or
 * was cancelled.
 */
#include "game/UI/Framework/FadeWindowBase.h"

#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/Framework/FadeWindowData.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

namespace fade_window_tests {

// Declared ahead because the data type names the window as a template argument before the window
// class is defined.
class TestFadeWindow;
struct TestFadeData : game::FadeWindowData<TestFadeWindow, TestFadeData> {
    using FadeWindowData::FadeWindowData;
};

// A fading window whose show animation scales its object to 2 over 0.5 s.
class TestFadeWindow : public game::FadeWindowBase<TestFadeWindow, TestFadeData> {
public:
    void OnLanguageChanged(const game::LocalizationChanged&) override {}
    // An empty tween means there is nothing to play after the fade. Setting the scale to 1 first
    // gives each run the same start, so halfway values and the final 2 can be checked.
    engine::Tween GetShowAnimation() override {
        if (!animate) return {};
        GetTransform().SetLocalScale(engine::Vector3(1.0f));
        return engine::TweenScale(GetTransform(), 2.0f, 0.5f);
    }
    bool animate = false;
};

// A plain awaitable window.
class TestAwaitableWindow : public engine::Component, public game::IAwaitableWindow {
public:
    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return shown; }
    // Starts false, so a wait for closing is answered at once, unlike the fading window, which
    // starts shown.
    engine::ReactiveProperty<bool> shown{false};
};

}  // namespace fade_window_tests

using namespace fade_window_tests;

class FadeWindowBaseTests : public ::testing::Test {
protected:
    FadeWindowBaseTests() {
        // Builds the window's root on demand. The canvas group has to be assigned here, since the
        // fades and the Alpha helper work through it.
        ui.AddTemplate("TestFadeWindow", [](engine::SceneObject& root) {
            auto& group = root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<TestFadeWindow>()._canvasGroup = &group;
        });
        ui.AddWindowTemplate<TestAwaitableWindow>("TestAwaitableWindow");
    }
    TestFadeWindow& Open(bool fadeIn, bool fadeOut) {
        return ui.Manager().Show<TestFadeWindow, TestFadeData>(TestFadeData(fadeIn, fadeOut), true);
    }
    float Alpha(TestFadeWindow& window) { return window._canvasGroup->Alpha(); }

    ui_test_support::UiWorld ui;
};

TEST_F(FadeWindowBaseTests, AWindowNeverShownIsAwaitedUntilItsFirstHideEnds) {
    TestFadeWindow* window = ui.Manager().GetOrCreate<TestFadeWindow>({});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown().Value()) << "a fading window starts shown";
    // IsShown is already true here, yet the wait must stay open until a real hide has ended.
    engine::Task<void> wait = window->WaitUntilShownAndClosed({});
    ui.Frames(5);
    EXPECT_FALSE(wait.IsCompleted());
    ui.Manager().Show<TestFadeWindow>();
    window->Hide().Forget();
    ui.Frames(2);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(window->GetObject().ActiveSelf());
}

TEST_F(FadeWindowBaseTests, TheFadeInTakesAThirdOfASecondOfUnscaledTimeBeforeTheOwnAnimation) {
    engine::Time::SetTimeScale(0);
    TestFadeWindow& window = Open(true, false);
    // Set after Open, so the animation belongs to the explicit Show below, whose task the test
    // follows.
    window.animate = true;
    engine::Task<void> show = window.Show();
    EXPECT_EQ(Alpha(window), 0);
    ui.Seconds(0.15);
    EXPECT_GT(Alpha(window), 0);
    EXPECT_LT(Alpha(window), 1);
    EXPECT_FLOAT_EQ(window.GetTransform().LocalScale().x, 1) << "the own animation waits for the fade";
    // About 0.35 s in, the fade of 0.333 s is over and the scale has just begun to grow. The
    // animation adds 0.5 s, so the show ends near 0.833 s and is complete at 0.85 s.
    ui.Seconds(0.2);
    EXPECT_FLOAT_EQ(Alpha(window), 1);
    EXPECT_GT(window.GetTransform().LocalScale().x, 1);
    EXPECT_FALSE(show.IsCompleted());
    ui.Seconds(0.5);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(window.GetTransform().LocalScale().x, 2);
    // The time scale is global and would otherwise stay at 0 for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(FadeWindowBaseTests, WithoutFadeInTheAlphaIsLeftAsItIs) {
    TestFadeWindow& window = Open(false, false);
    // Half alpha is neither end of a fade, so a show that touched it would be noticed.
    window._canvasGroup->SetAlpha(0.5f);
    window.Show().Forget();
    ui.Frames(2);
    EXPECT_FLOAT_EQ(Alpha(window), 0.5f);
}

TEST_F(FadeWindowBaseTests, AHideFadesOutThenDeactivatesRestoresTheAlphaAndEndsTheWait) {
    TestFadeWindow& window = Open(false, true);
    engine::Task<void> wait = window.WaitUntilShownAndClosed({});
    engine::Task<void> hide = window.Hide();
    ui.Seconds(0.1);
    EXPECT_LT(Alpha(window), 1);
    EXPECT_TRUE(window.GetObject().ActiveSelf());
    EXPECT_FALSE(wait.IsCompleted());
    // At 0.25 s the fade-out is over. The alpha returns to 1 once the object is inactive, so a
    // later show without a fade-in is still visible.
    ui.Seconds(0.15);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(window.GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(window), 1) << "ready for the next show";
    EXPECT_FALSE(window.IsShown().Value());
}

TEST_F(FadeWindowBaseTests, DisablingTheWindowKillsItsShowAndDestroyingItEndsTheWaitNormally) {
    TestFadeWindow& window = Open(true, false);
    engine::Task<void> show = window.Show();
    engine::Task<void> wait = window.WaitUntilShownAndClosed({});
    ui.Frames(2);
    // The manager's hide deactivates the window without its own Hide, so the show task ends while
    // the waiter stays pending until the object is destroyed.
    ui.Manager().Hide<TestFadeWindow>();
    ui.Frames(2);
    EXPECT_TRUE(show.IsCompletedSuccessfully()) << "a killed show ends";
    EXPECT_FALSE(wait.IsCompleted()) << "the manager's hide does not close it for its waiters";
    engine::Destroy(window.GetObject());
    ui.Frames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(FadeWindowBaseTests, APlainAwaitableWindowAnswersWaitsFromItsCurrentState) {
    TestAwaitableWindow* window = ui.Manager().GetOrCreate<TestAwaitableWindow>({});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->WaitUntilClosed({}).IsCompletedSuccessfully());
    engine::Task<void> shown = window->WaitUntilShown({});
    EXPECT_FALSE(shown.IsCompleted());
    ui.Manager().Show<TestAwaitableWindow>();
    // No frame passes after Show, so the change of the shown value itself has to complete the
    // task.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(window->WaitUntilShown({}).IsCompletedSuccessfully());

    engine::CancellationTokenSource source;
    // The window is shown at this point, so this waits for the closing alone, and cancelling the
    // token ends it as cancelled, not as successful.
    engine::Task<void> closed = window->WaitUntilShownAndClosed(source.Token());
    source.Cancel();
    ui.Frames(1);
    EXPECT_TRUE(closed.IsCanceled());

    engine::Task<void> forced = window->WaitUntilShownAndClosed({});
    window->ForceClose();
    EXPECT_TRUE(forced.IsCompletedSuccessfully());
    EXPECT_FALSE(window->GetObject().ActiveSelf());
}
