/*
 * Opens the real rate-us window in a scene scope below the meta root and plays it through its
 * buttons, stars and frames. Show raises the check flag, starts the controller's TryShowWindow and
 * keeps its task in waiting; the task completes when the window has closed. The tests then compare
 * the window's state with the module's record, the recorded analytics and the log. A new scene
 * scope is made per test, and the window manager's object has to be destroyed before that scope is
 * disposed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/RateUs/RateUsController.h"
#include "game/Meta/RateUs/UI/RateUsWindow.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Progress/RateUs/RateUsModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace game {
namespace {

// Every event the window sends, with its whole-number parameters.
class RecordingAnalytics final : public IAnalyticsProvider {
public:
    void TrackEvent(std::string_view key, const AnalyticsParameters& parameters,
                    AnalyticsNetworkType) override {
        std::vector<std::pair<std::string, std::int64_t>> numbers;
        for (const auto& [name, value] : parameters) {
            // Parameters of other types are dropped, so a comparison of an event's numbers is not
            // disturbed by its text values.
            if (const auto* n = std::get_if<std::int32_t>(&value)) numbers.emplace_back(name, *n);
        }
        events.emplace_back(std::string(key), std::move(numbers));
    }
    void SetParam(std::string_view, std::string_view, AnalyticsNetworkType) override {}

    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::int64_t>>>> events;
    bool Sent(std::string_view name) const {
        for (const auto& event : events)
            if (event.first == name) return true;
        return false;
    }
};

// Nothing of the game answers for the best waves yet; the screens' analytics read them.
struct NoWaves final : ILevelPassStatistic {
    int WavesCount(LevelMode) const override { return 0; }
};

class RateUsWindowTests : public ::testing::Test {
protected:
    // The callback refers to analytics and waves, which are declared above context and so already
    // exist when the root is being built.
    RateUsWindowTests()
        : context({.extra = [this](engine::ContainerBuilder& builder) {
              builder.RegisterInstance(analytics).As<IAnalyticsProvider>();
              builder.RegisterInstance(waves).As<ILevelPassStatistic>();
          }}) {
        // The root's empty scene is loaded at the next frame; the scene scope's windows go into it.
        context.World().Frames(1);
        scene = context.Root().CreateChild([](engine::ContainerBuilder&) {});
    }
    // TryResolve allows for a scope that has no window manager. The manager's object goes first,
    // while the scope that serves it is still alive.
    ~RateUsWindowTests() override {
        if (auto* manager = scene->TryResolve<UiWindowsManager>())
            engine::DestroyImmediate(manager->GetObject());
        scene->Dispose();
    }

    // Shows the prompt through the controller, as the meta scene's start-up queue does.
    RateUsWindow& Show() {
        module().SetShouldCheckOnMetaLoad(true);
        waiting = scene->Resolve<RateUsController>().TryShowWindow({});
        // A faulted task would otherwise look like a window that merely failed to appear.
        // GetResult rethrows the stored exception, so its message reaches the test report.
        if (waiting.IsFaulted()) {
            try {
                waiting.GetResult();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        }
        RateUsWindow* window = Windows().Get<RateUsWindow>();
        // A reference has to be returned, so a missing window ends the test by exception instead
        // of being dereferenced.
        if (!window) throw std::runtime_error("the prompt did not show");
        EXPECT_TRUE(window->GetObject().ActiveInHierarchy());
        return *window;
    }
    UiWindowsManager& Windows() { return scene->Resolve<UiWindowsManager>(); }
    RateUsModule& module() { return context.Root().Resolve<RateUsModule>(); }
    // Closing takes some frames, so this steps up to five and reports whether the show task
    // finished in that time.
    bool Closed() {
        return context.World().FramesUntil([&] { return waiting.IsCompleted(); }, 5);
    }

    RecordingAnalytics analytics;
    NoWaves waves;
    root_test_support::MetaRootContext context;
    std::unique_ptr<engine::Container> scene;
    engine::Task<void> waiting;
};

TEST_F(RateUsWindowTests, ShowingStartsTheIntervalAndTheCloseButtonsWaitOutTheirCountdown) {
    RateUsWindow& window = Show();
    EXPECT_FALSE(module().ShouldCheckOnMetaLoad());
    EXPECT_EQ(module().LastTimeShowed(), context.Root().Resolve<ITimeProvider>().GetTime());
    EXPECT_TRUE(analytics.Sent("WindowOpened"));
    EXPECT_FALSE(window._rateBtn->Interactable()) << "no star chosen yet";
    engine::Button& close = *window._closeButtons.at(0).Get();
    EXPECT_FALSE(close.Interactable());
    EXPECT_TRUE(window._closeButtonSkipBack->ActiveSelf());

    // The countdown shows the whole seconds left plus one, on game time.
    std::vector<std::string> shown;
    // The limit is 185 frames, three seconds at 60 frames a second plus five to spare, so a stuck
    // countdown fails the test and does not hang it.
    for (int frame = 0; frame < 60 * 3 + 5; ++frame) {
        const std::string text = window._skip->GetText();
        // A text is stored when it differs from the last one, which reduces many frames to the
        // sequence of numbers. With exactly three seconds left the text is 4, just below three it
        // is 3, and the final second reads 1.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        // Pressed on every frame while the button is still disabled. The loop breaks as soon as it
        // becomes interactable, so no press from here can close the window.
        close.Press();
        context.World().Frames(1);
        if (close.Interactable()) break;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_FALSE(window._closeButtonSkipBack->ActiveSelf());
    EXPECT_FALSE(waiting.IsCompleted()) << "presses before the end of the countdown do nothing";

    close.Press();
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(analytics.Sent("rateUsLater"));
    EXPECT_FALSE(module().IsRated());
}

TEST_F(RateUsWindowTests, ARatingIsRecordedAndOnlyOneAtTheThresholdLeadsIntoTheReview) {
    // Four is just under the review threshold and five just on it. The second pass opens the
    // prompt again on a record that is already rated, so TryShowWindow itself is expected not to
    // refuse for that.
    for (const int stars : {4, 5}) {
        SCOPED_TRACE(stars);
        // Removes the first pass's events, whose mark of 4 would fail the comparison with 5 in the
        // second.
        analytics.events.clear();
        RateUsWindow& window = Show();
        window._stars.at(static_cast<std::size_t>(stars - 1))->OnClick()->Invoke();
        EXPECT_EQ(window.RateValue(), stars);
        for (std::size_t j = 0; j < window._stars.size(); ++j) {
            // Star indexes start at zero: for a rating of 4, indexes 0 to 3 are filled and index 4
            // is not.
            EXPECT_EQ(window._stars[j]->_filledStar->ActiveSelf(), static_cast<int>(j) < stars);
            EXPECT_FALSE(window._stars[j]->IsAnimating()) << "a choice stops every pulse";
        }
        ASSERT_TRUE(window._rateBtn->Interactable());
        // The log keeps growing through both passes, so the count is taken before the press and
        // the difference is checked after it.
        const int reviewsBefore = context.CountInfo("Try show in app review");
        window._rateBtn->Press();
        ASSERT_TRUE(Closed());
        EXPECT_TRUE(module().IsRated());
        ASSERT_TRUE(analytics.Sent("rateUsMarkResult"));
        for (const auto& event : analytics.events) {
            if (event.first == "rateUsMarkResult") {
                EXPECT_EQ(event.second, (std::vector<std::pair<std::string, std::int64_t>>{{"mark", stars}}));
            }
        }
        EXPECT_EQ(context.CountInfo("Try show in app review") - reviewsBefore, stars >= 5 ? 1 : 0);
        if (stars < 5) {
            EXPECT_EQ(context.CountInfo("Not show in app review, cause 4 < 5"), 1);
        }
        EXPECT_EQ(Windows().Get<RateUsWindow>(), nullptr) << "the window is destroyed";
    }
}

TEST_F(RateUsWindowTests, TheStarsPulseOneAfterAnotherUntilOneIsChosen) {
    RateUsWindow& window = Show();
    ASSERT_GE(window._stars.size(), 3u);
    EXPECT_TRUE(window.PlayingStartAnimation());
    EXPECT_EQ(window.CurrentStarAnim(), 0);
    for (const auto& star : window._stars) EXPECT_TRUE(star->IsAnimating()) << "the opening keeps the pulses";

    // The stagger runs on real time: a stopped game does not hold it.
    engine::Time::SetTimeScale(0);
    // Star 0 starts at once and each further star one delay later, so after 2.5 delays the current
    // index is 2. Stopping halfway between two starts keeps the check clear of frame rounding.
    context.World().Seconds(window._startDelayDuration * 2.5);
    // The time scale is static and would otherwise stay at zero for the tests that run afterwards.
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(window.CurrentStarAnim(), 2);
    // Long enough for the remaining stars to start, with a second over; the index must rest on the
    // last star and not run past it or wrap round.
    context.World().Seconds(window._startDelayDuration * static_cast<double>(window._stars.size()) + 1);
    EXPECT_EQ(window.CurrentStarAnim(), static_cast<std::int32_t>(window._stars.size()) - 1);

    window._stars[1]->OnClick()->Invoke();
    EXPECT_FALSE(window.PlayingStartAnimation());
    EXPECT_EQ(window.CurrentStarAnim(), -1);
    // The extra frames would let a stagger that was still running move the index away from -1.
    context.World().Frames(2);
    EXPECT_EQ(window.CurrentStarAnim(), -1);
    for (const auto& star : window._stars) EXPECT_FALSE(star->IsAnimating());
}

}  // namespace
}  // namespace game
