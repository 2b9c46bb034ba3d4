/*
 * Plays float and int tweens in the headless fixture and checks values, states and callback order
 * at chosen frames. Many tests use the fixture's linear tween of `value`, with a second tween
 * writing `value2` or a local where two have to be told apart. Callbacks put names into `events`,
 * so comparing that list checks both which ones ran and in what order. Durations are read as
 * frames throughout: 0.5 s is 30 frames, and tests often stop one frame before an end to prove
 * that it does not come early. The two plain TEST cases create no world and so run without a tween
 * system.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using tween_tests::TweenFixture;

namespace tween_tests {

// Starts a tween of its `value` in its first Update.
class TweenInUpdate : public Component {
public:
    float value = 2;
    Tween tween;
    // Makes the tween from inside a running frame, unlike the tests that make theirs between
    // frames. The validity check keeps later updates from making another one.
    void Update() override {
        if (tween.IsValid()) return;
        tween = TweenTo([this] { return value; }, [this](float v) { value = v; }, 4.0f, 0.5f)
                    .SetEase(Ease::Linear);
    }
};

}  // namespace tween_tests

class TweenTests : public TweenFixture {};

TEST_F(TweenTests, ATweenReachesItsEndAfterItsDurationAndCompletesOnce) {
    int completes = 0;
    Tween tween = TweenValue(10, 0.5f).OnComplete([&completes] { ++completes; });
    // Half of 30 frames: value 5 and 0.25 s elapsed. The next 14 frames stop at frame 29, where
    // the tween must still be playing.
    Frames(15);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-6);
    Frames(14);
    EXPECT_LT(value, 10);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(completes, 0);
    Frames(1);
    // Compared exactly, so the last step has to land on the end value itself and not on an
    // interpolation close to it.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
    // Runs past the end to show that the completion is not reported again.
    Frames(5);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTests, TheDefaultEaseIsOutQuad) {
    TweenTo([this] { return value; }, [this](float v) { value = v; }, 8.0f, 1.0f);
    // Out-quad at half time is 1 - (1 - 0.5)² = 0.75, and 0.75 × 8 = 6. A linear tween would be at
    // 4.
    Frames(30);
    EXPECT_NEAR(value, 6, 1e-3);
}

TEST_F(TweenTests, ATweenMadeDuringAFrameStartsThereAndAdvancesFromTheNext) {
    auto& maker = SceneObject::Create("Maker").AddComponent<tween_tests::TweenInUpdate>();
    Frames(1);
    ASSERT_TRUE(maker.tween.IsPlaying());
    EXPECT_TRUE(maker.tween.IsStarted());
    EXPECT_EQ(maker.value, 2);  // started (the start value written) but not advanced
    // The frame that made the tween does not count towards its 30, so it is at 29/30 here and ends
    // one frame later, in frame 31.
    Frames(29);
    EXPECT_TRUE(maker.tween.IsPlaying());
    Frames(1);
    EXPECT_EQ(maker.value, 4);
    EXPECT_FALSE(maker.tween.IsActive());
}

TEST_F(TweenTests, TheStartValueIsReadWhenTheDelayEnds) {
    // The delay of 0.25 s is 15 frames, so the tween has not started at frame 14 and starts at
    // frame 15.
    Tween tween = TweenValue(10, 0.5f).SetDelay(0.25f).OnStart(NoteFrame("start"));
    EXPECT_FALSE(tween.IsStarted());
    Frames(14);
    EXPECT_FALSE(tween.IsStarted());
    value = 4;  // changed while the tween waits
    Frames(1);
    EXPECT_TRUE(tween.IsStarted());
    EXPECT_EQ(events, std::vector<std::string>{"start@15"});
    EXPECT_EQ(value, 4);
    EXPECT_NEAR(tween.ElapsedDelay(), 0.25f, 1e-6);
    // Halfway from the 4 read at the start to 10 is 7; had the start been read when the tween was
    // made, this would be 5.
    Frames(15);
    EXPECT_NEAR(value, 7, 1e-4);
    Frames(15);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTests, ScaledTweensStandStillAtTimeScaleZeroWhileUnscaledOnesPlay) {
    float unscaled = 0;
    Tween scaledTween = TweenValue(1, 0.5f);
    Tween unscaledTween = TweenTo([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f)
                              .SetEase(Ease::Linear)
                              .SetUnscaled();
    // Set after both tweens were made, so the scale is followed while they run and not fixed at
    // their creation.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(scaledTween.IsPlaying());
    EXPECT_EQ(unscaled, 1);
    EXPECT_FALSE(unscaledTween.IsActive());
    // At double speed 15 frames are 0.5 s of scaled time, the whole duration. The 30 frames at
    // scale zero added nothing.
    Time::SetTimeScale(2);
    Frames(15);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTests, LoopsRestartGoBackAndForthOrClimb) {
    // One row: the value expected after `frames` frames of a tween from 0 to 10 that takes 30
    // frames a loop. A loop count of -1 plays without end.
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float expected;
    };
    // 45 frames are one and a half loops: Restart is at 5 again, Yoyo is at 5 on the way back and
    // Incremental is at 10 + 5. After 300 frames an endless Yoyo has finished ten loops, an even
    // number, and is back at 0.
    const Case cases[] = {
        {LoopType::Restart, 3, 45, 5},      {LoopType::Restart, 3, 90, 10},
        {LoopType::Yoyo, 2, 45, 5},         {LoopType::Yoyo, 2, 60, 0},
        {LoopType::Yoyo, 3, 90, 10},        {LoopType::Incremental, 3, 45, 15},
        {LoopType::Incremental, 3, 90, 30}, {LoopType::Yoyo, -1, 300, 0},
        {LoopType::Restart, -1, 315, 5},
    };
    for (const Case& c : cases) {
        value = 0;
        int steps = 0;
        Tween tween = TweenValue(10, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&steps] { ++steps; });
        Frames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3)
            << static_cast<int>(c.type) << " x" << c.loops << " @" << c.frames;
        // Integer division gives the finished loops: 45 / 30 = 1 and 315 / 30 = 10. The last loop
        // counts as a step too, so 90 frames give 3.
        EXPECT_EQ(steps, c.frames / 30) << static_cast<int>(c.type) << " x" << c.loops << " @" << c.frames;
        EXPECT_EQ(tween.IsActive(), c.loops < 0 || c.frames < 30 * c.loops);
        // Endless and half-finished tweens would otherwise go on writing `value` during the next
        // case.
        tween.Kill();
    }
}

TEST_F(TweenTests, RelativeSnappedAndWholeNumberTweens) {
    value = 3;
    // The end counts from the current value: 3 + 10 = 13.
    TweenValue(10, 0.5f).SetRelative();
    Frames(30);
    EXPECT_EQ(value, 13);

    float snapped = 0;
    TweenTo([&] { return snapped; }, [&](float v) { snapped = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetSnapping();
    int counter = 0;
    std::vector<int> seen;
    // Six frames of 4/6 each give 0.67, 1.33, 2, 2.67, 3.33 and 4, which are rounded to the
    // nearest whole number before they reach the setter. The seventh frame adds nothing because
    // the tween has ended.
    TweenTo([&] { return counter; },
            [&](int v) {
                counter = v;
                seen.push_back(v);
            },
            4, 0.1f)
        .SetEase(Ease::Linear);
    Frames(7);
    EXPECT_EQ(snapped, 1);  // 7/60 of 10 = 1.17
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 3, 3, 4}));
}

TEST_F(TweenTests, KillStopsWithoutCompletingUnlessAsked) {
    Tween killed = TweenValue(10, 0.5f).OnComplete(Note("complete a")).OnKill(Note("kill a"));
    Tween completed = TweenTo([] { return 0.0f; }, [this](float v) { value2 = v; }, 10.0f, 0.5f)
                          .OnComplete(Note("complete b"))
                          .OnKill(Note("kill b"));
    Frames(6);
    const float at = value;
    // A plain kill leaves the value where it is and skips the complete callback, while Kill(true)
    // first jumps to the end. Its complete callback therefore comes before its kill callback.
    killed.Kill();
    completed.Kill(true);
    Frames(10);
    EXPECT_EQ(value, at);
    EXPECT_EQ(value2, 10);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"kill a", "complete b", "kill b"}));
    killed.Kill();  // ended handles ignore calls
    killed.Complete();
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTests, CompleteJumpsToTheEndWithOrWithoutCallbacks) {
    Tween quiet = TweenValue(10, 1).OnComplete(Note("complete quiet")).OnKill(Note("kill quiet"));
    Tween loud = TweenTo([] { return 0.0f; }, [this](float v) { value2 = v; }, 5.0f, 1.0f)
                     .SetDelay(2)
                     .OnStart(Note("start loud"))
                     .OnComplete(Note("complete loud"));
    // Three frames are far inside the 2 s delay of the loud tween, so completing it has to start
    // it first; the start callback comes before the complete callback.
    Frames(3);
    // Passing false silences the complete callback but not the kill callback, which still reports
    // the end of the tween.
    quiet.Complete(false);
    loud.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(value2, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"kill quiet", "start loud", "complete loud"}));
    EXPECT_FALSE(quiet.IsActive());
}

TEST_F(TweenTests, TargetShortcutsReachTheRunningSystemAndNothingWithoutOne) {
    // The target serves as a key by its address alone; its value plays no part.
    const int target = 0;
    TweenValue(10, 1).SetTarget(&target).OnComplete(Note("complete"));
    Tween other = TweenTo([] { return 0.0f; }, [this](float v) { value2 = v; }, 5.0f, 1.0f);
    Frames(3);
    EXPECT_EQ(CompleteTweens(&target, false), 1);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(other.IsActive()) << "only the target's tweens";
    // Starts from the 10 left by the completion above, so reaching 0 shows that killing with
    // `true` jumps to the end.
    TweenValue(0, 1).SetTarget(&target);
    EXPECT_EQ(KillTweens(&target, true), 1);
    EXPECT_EQ(value, 0);
    // The tween killed just before no longer counts, so nothing is left to find.
    EXPECT_EQ(KillTweens(&target), 0);
}

// Uses no fixture and therefore no world. The shortcuts answer 0 here, where making a tween
// throws.
TEST(TweenShortcutTests, WithoutATweenSystemTheTargetShortcutsReachNothing) {
    const int target = 0;
    EXPECT_EQ(KillTweens(&target), 0);
    EXPECT_EQ(CompleteTweens(&target), 0);
}

TEST_F(TweenTests, PauseHoldsTheTweenAndRestartPlaysItAgain) {
    // Without auto-kill the tween stays active after it completes, which Restart below depends on.
    Tween tween = TweenValue(10, 0.5f).SetAutoKill(false);
    Frames(6);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // The 30 paused frames must not count: 6 frames before and 24 after make up the 30 of the
    // whole tween.
    Frames(30);
    EXPECT_NEAR(value, 2, 1e-4);
    tween.Play();
    Frames(24);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_TRUE(tween.IsActive());  // kept: not auto-killed
    tween.Restart();
    // Checked before another frame runs, so Restart itself writes the start value.
    EXPECT_EQ(value, 0);
    Frames(15);
    EXPECT_NEAR(value, 5, 1e-4);
}

TEST_F(TweenTests, AKeptTweenCanRestartItselfWhenItCompletes) {
    int completes = 0;
    // Declared apart from its assignment because the callback captures it by reference and uses it
    // to restart the tween. By the time the callback runs, the handle has been filled.
    Tween tween;
    tween = TweenValue(10, 0.25f).SetAutoKill(false).OnComplete([&] {
        ++completes;
        tween.Restart();
    });
    Frames(15);
    EXPECT_EQ(completes, 1);
    // The end value 10 is written in this same frame, but the restart inside the callback puts the
    // start value back over it.
    EXPECT_EQ(value, 0);  // back at its start, playing again
    EXPECT_TRUE(tween.IsPlaying());
    // 22 frames are the 15 of the second play and 7 of the third, which leaves the value at 10 ×
    // 7/15 = 4.67.
    Frames(22);
    EXPECT_EQ(completes, 2);
    EXPECT_NEAR(value, 10 * 7 / 15.0f, 1e-3);
}

TEST_F(TweenTests, TheSystemReachesTweensByTarget) {
    int label = 0;
    int other = 0;
    Tween a = TweenValue(10, 1).SetTarget(&label).OnComplete(Note("a"));
    Tween b = TweenTo([] { return 0.0f; }, [this](float v) { value2 = v; }, 4.0f, 1.0f)
                  .SetTarget(&label)
                  .OnComplete(Note("b"));
    Tween c = TweenTo([] { return 0; }, [](int) {}, 1, 1.0f).SetTarget(&other);
    TweenSystem& tweens = TweenSystem::Current();
    EXPECT_TRUE(tweens.IsTweening(&label));
    // Counts tweens as soon as they are made; no frame has run yet.
    EXPECT_EQ(tweens.ActiveCount(), 3);
    Frames(3);
    // Both tweens of the label jump to their ends and are removed, with their callbacks silenced.
    // The third one has another target and plays on.
    EXPECT_EQ(tweens.Complete(&label, false), 2);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(value2, 4);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(tweens.IsTweening(&label));
    EXPECT_TRUE(c.IsPlaying());
    EXPECT_EQ(tweens.Kill(&other), 1);
    EXPECT_FALSE(c.IsActive());
    EXPECT_EQ(tweens.Kill(nullptr), 0);
}

TEST_F(TweenTests, LinkedTweensDieWithTheirObjectOrPauseWhileItIsInactive) {
    SceneObject& holder = SceneObject::Create("Holder");
    float paused = 0;
    float killed = 0;
    // Linked without naming a behaviour, this one follows just the destruction of the holder and
    // keeps running while the holder is inactive.
    Tween onDestroy = TweenValue(10, 1).SetLink(holder);
    Tween onDisable = TweenTo([] { return 0.0f; }, [&](float v) { killed = v; }, 1.0f, 1.0f)
                          .SetLink(holder, LinkBehaviour::KillOnDisable);
    Tween pausing = TweenTo([] { return 0.0f; }, [&](float v) { paused = v; }, 1.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetLink(holder, LinkBehaviour::PauseOnDisablePlayOnEnable);
    Frames(6);
    holder.SetActive(false);
    Frames(6);
    EXPECT_FALSE(onDisable.IsActive());
    EXPECT_TRUE(onDestroy.IsActive());  // inactive objects keep their KillOnDestroy tweens running
    // Six of 60 frames are 0.1. The six frames with the holder inactive add nothing, so six more
    // after it is active again give 0.2 and not 0.3.
    EXPECT_NEAR(paused, 0.1f, 1e-5);
    EXPECT_FALSE(pausing.IsPlaying());
    holder.SetActive(true);
    Frames(6);
    EXPECT_NEAR(paused, 0.2f, 1e-5);
    // Kept to show that the frame after the destruction does not advance the tween once more
    // before it is killed.
    const float before = value;
    DestroyImmediate(holder);
    Frames(1);
    EXPECT_FALSE(onDestroy.IsActive());
    EXPECT_FALSE(pausing.IsActive());
    EXPECT_EQ(value, before);
    // Proves that the tween did run before the disabling ended it.
    EXPECT_GT(killed, 0);
}

TEST_F(TweenTests, AwaitingATweenEndsWhenItCompletesOrIsKilled) {
    Tween completes = TweenValue(1, 0.1f);
    Tween killed = TweenValue(1, 5);
    Task<void> first = completes.AsTask();
    Task<void> second = killed.AsTask();
    Frames(3);
    EXPECT_FALSE(first.IsCompleted());
    Frames(3);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    // A kill ends the wait as a success and not as a cancellation, and does so at once, without a
    // frame in between.
    killed.Kill();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // An empty handle and one whose tween has ended both give a task that is already complete, so
    // awaiting them cannot hang.
    EXPECT_TRUE(Tween().AsTask().IsCompletedSuccessfully());
    EXPECT_TRUE(killed.AsTask().IsCompletedSuccessfully());
}

TEST_F(TweenTests, ACancelledAwaitKillsTheTweenAndThrows) {
    CancellationTokenSource source;
    Tween tween = TweenValue(1, 5).OnKill(Note("kill"));
    Task<void> waiting = tween.AsTask(source.Token());
    Frames(2);
    source.Cancel();
    // One frame is allowed for the cancellation to take effect before the tween and the task are
    // looked at.
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(waiting.IsCanceled());
    // The wait ends as cancelled, unlike after a plain kill, so asking for its result throws. The
    // kill callback still runs, once.
    EXPECT_THROW(waiting.GetResult(), OperationCanceledException);
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
}

TEST_F(TweenTests, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
    std::vector<std::string> errors;
    // Keeps errors alone, so other messages cannot become the first entry compared below.
    auto id = Log::Subscribe([&errors](std::string_view message, std::string_view, LogType type) {
        if (type == LogType::Error) errors.emplace_back(message);
    });
    Tween tween = TweenValue(10, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); });
    Frames(30);
    // The subscriber writes to a local vector, so it is removed before that vector goes out of
    // scope.
    Log::Unsubscribe(id);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(tween.IsActive());
    // The callback throws each time it runs, so the number of errors is left open and the text of
    // the first one is compared.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "Tween: the update callback failed: bad update");
}

TEST_F(TweenTests, DelayedCallsRunOnceTheirTimeHasPassed) {
    DelayedCall(0.25f, NoteFrame("scaled"));
    Tween unscaled = DelayedCall(0.25f, NoteFrame("unscaled")).SetUnscaled();
    Tween skipped = DelayedCall(0.1f, Note("skipped"));
    skipped.Complete(false);
    // Set before any frame has run: 0.25 s of scaled time now takes 30 frames, while the unscaled
    // call still comes at frame 15. The skipped call was completed without callbacks and leaves no
    // entry.
    Time::SetTimeScale(0.5f);
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"unscaled@15", "scaled@30"}));
}

TEST_F(TweenTests, LogLevelFiltersTweenWarnings) {
    std::vector<std::string> lines;
    auto id = Log::Subscribe(
        [&lines](std::string_view message, std::string_view, LogType) { lines.emplace_back(message); });
    SceneObject& holder = SceneObject::Create("Holder");
    TweenSystem::SetLogLevel(TweenLogLevel::Verbose);
    TweenValue(1, 1).SetLink(holder);
    DestroyImmediate(holder);
    Frames(1);
    TweenSystem::SetLogLevel(TweenLogLevel::ErrorsOnly);
    // The same steps as with the first holder, so the level is the one difference and the missing
    // second line is due to it.
    SceneObject& second = SceneObject::Create("Second");
    TweenValue(1, 1).SetLink(second);
    DestroyImmediate(second);
    Frames(1);
    // Ends on Warnings so that ErrorsOnly is not left in force.
    TweenSystem::SetLogLevel(TweenLogLevel::Warnings);
    Log::Unsubscribe(id);
    EXPECT_EQ(lines, std::vector<std::string>{"Tween: killed with the object it is linked to."});
}

TEST(TweenSystemTests, TweensNeedATweenSystem) {
    float value = 0;
    // Making a tween without a system is an error for the caller and throws, instead of returning
    // a handle that never plays.
    EXPECT_THROW(TweenTo([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f),
                 InvalidOperationException);
}
