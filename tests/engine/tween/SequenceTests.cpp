/*
 * Checks how a Sequence places tweens, callbacks and pauses on one timeline and plays them. The
 * tests build a sequence, advance it with Frames at 60 frames to a second, and compare the
 * recorded events, whose "@n" suffix is the frame they happened in. Besides the order of steps
 * they cover loops, easing, nesting, early completion and the point from which a sequence may no
 * longer be changed. A tween placed in a sequence is controlled by that sequence.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

class SequenceTests : public tween_tests::TweenFixture {
protected:
    // A linear tween of a float of its own, recording its start and end.
    Tween Step(const std::string& name, float duration) {
        // The lambdas keep a raw pointer to the float. Growing the vector moves the unique_ptrs
        // but not the floats they own, so the pointers of earlier steps stay valid.
        floats.push_back(std::make_unique<float>(0.0f));
        float* target = floats.back().get();
        return TweenTo([target] { return *target; }, [target](float v) { *target = v; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart(NoteFrame(name + " start"))
            .OnComplete(NoteFrame(name + " end"));
    }
    std::vector<std::unique_ptr<float>> floats;
};

TEST_F(SequenceTests, AppendJoinInsertAndCallbacksRunInTimelineOrder) {
    Sequence sequence = Sequence::Create();
    sequence.Append(Step("A", 0.5f))
        .Join(Step("B", 0.25f))
        .Append(Step("C", 0.5f))
        .Insert(0.25f, Step("D", 0.5f))
        .AppendCallback(NoteFrame("first callback"))
        .AppendInterval(0.5f)
        .AppendCallback(NoteFrame("second callback"))
        .OnComplete(NoteFrame("sequence end"));
    // A runs from 0 to 0.5 with B beside it, C from 0.5 to 1, and the interval adds 0.5. D fills
    // 0.25 to 0.75 and does not lengthen the timeline.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Frames(100);
    EXPECT_EQ(events,
              (std::vector<std::string>{"A start@1", "B start@1", "B end@15", "D start@15", "A end@30",
                                        "C start@30", "D end@45", "C end@60", "first callback@60",
                                        "second callback@90", "sequence end@90"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTests, TweensReadTheirStartValueWhenTheTimelineReachesThem) {
    Sequence::Create()
        .Append(TweenValue(10, 0.5f))
        .AppendCallback([this] { value = 100; })
        .Append(TweenValue(50, 0.5f));
    Frames(30);
    EXPECT_EQ(value, 100);
    Frames(15);
    // Halfway from 100 to 50. Had the second tween taken the 10 left by the first as its start,
    // this would be 30.
    EXPECT_NEAR(value, 75, 1e-3);
    Frames(15);
    EXPECT_EQ(value, 50);
}

TEST_F(SequenceTests, CompletingWithoutCallbacksJumpsToTheEndAndSkipsCallbackSteps) {
    Sequence quiet = Sequence::Create();
    quiet.Append(TweenValue(10, 0.5f).OnComplete(Note("quiet step end")))
        .AppendCallback(Note("quiet callback"))
        .Join(TweenTo([] { return 0.0f; }, [this](float v) { value2 = v; }, 5.0f, 0.5f))
        .OnComplete(Note("quiet end"));
    Sequence loud = Sequence::Create();
    loud.AppendCallback(Note("loud first"))
        .AppendInterval(1)
        .AppendCallback(Note("loud last"))
        .OnComplete(Note("loud end"));
    Frames(6);
    // Only 6 of the 30 frames of the first tween have passed, so the end values below come from
    // this call.
    quiet.Complete(false);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(value2, 5);
    loud.Complete();
    EXPECT_FALSE(quiet.IsActive());
    // Nothing of the quiet sequence is listed, not even its own completion, and "loud first" does
    // not run a second time.
    EXPECT_EQ(events, (std::vector<std::string>{"loud first", "loud last", "loud end"}));
}

TEST_F(SequenceTests, RestartLoopsRewindTheirTweensAndRepeatTheirCallbacks) {
    Sequence sequence = Sequence::Create();
    // One loop lasts 0.35 seconds, which is 6 frames of waiting and 15 of tweening, so the
    // callback falls on frames 21, 42 and 63.
    sequence.AppendInterval(0.1f).Append(TweenValue(10, 0.25f)).AppendCallback(NoteFrame("loop")).SetLoops(3);
    Frames(20);
    // Frame 20 is 14 frames into the 15-frame tween.
    EXPECT_NEAR(value, 10 * 14 / 15.0f, 1e-3);
    Frames(4);
    EXPECT_EQ(value, 0);  // back at the start while the next loop waits out its interval
    EXPECT_EQ(events, std::vector<std::string>{"loop@21"});
    Frames(10);
    // Frame 34 is 13 frames into the second loop, and 7 remain after the wait.
    EXPECT_NEAR(value, 10 * 7 / 15.0f, 1e-3);
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"loop@21", "loop@42", "loop@63"}));
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTests, YoyoLoopsPlayTheTimelineBackwards) {
    Sequence sequence = Sequence::Create();
    // A loop count of -1 repeats without end, so the sequence is still playing after two and a
    // half passes.
    sequence.Append(TweenValue(10, 0.5f)).SetLoops(-1, LoopType::Yoyo);
    Frames(45);
    // Frame 45 is 15 frames into the backward pass, halfway from 10 to 0.
    EXPECT_NEAR(value, 5, 1e-3);
    Frames(15);
    EXPECT_NEAR(value, 0, 1e-3);
    Frames(15);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_TRUE(sequence.IsPlaying());
}

TEST_F(SequenceTests, TheSequenceEaseMapsTheWholeTimeline) {
    Sequence::Create().Append(TweenValue(10, 1)).SetEase(Ease::InQuad);
    Frames(30);
    // Half the time gives 0.5 * 0.5 = 0.25 of the timeline, and so a quarter of the way to 10.
    EXPECT_NEAR(value, 2.5f, 1e-3);
}

TEST_F(SequenceTests, NestedSequencesRunOnTheTimelineOfTheirParent) {
    Sequence inner = Sequence::Create();
    inner.AppendInterval(0.25f).AppendCallback(NoteFrame("inner")).Append(Step("X", 0.25f));
    Sequence outer = Sequence::Create();
    outer.SetDelay(0.5f)
        .AppendCallback(NoteFrame("outer"))
        .Append(Step("W", 0.25f))
        .Append(inner)
        .Join(Step("Y", 0.1f));
    // W takes 0.25 and inner 0.5, with Y joined at the start of inner. The delay of 0.5 is not
    // part of the duration.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
    Frames(120);
    // The delay moves everything by 30 frames. Inner begins at frame 45, so its callback after
    // 0.25 seconds falls on frame 60.
    EXPECT_EQ(events, (std::vector<std::string>{"outer@30", "W start@30", "W end@45", "Y start@45",
                                                "Y end@51", "inner@60", "X start@60", "X end@75"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTests, ASequenceIsFixedOnceItStarts) {
    Tween running = TweenValue(1, 1);
    Frames(1);
    Sequence sequence = Sequence::Create();
    // Refused because the tween has already started on its own; the next two are an empty handle
    // and the sequence itself.
    EXPECT_THROW(sequence.Append(running), ArgumentException);
    EXPECT_THROW(sequence.Append(Tween()), ArgumentException);
    EXPECT_THROW(sequence.Append(sequence), ArgumentException);
    Tween placed = TweenValue(1, 1);
    sequence.Append(placed);
    // A tween can belong to one sequence only.
    EXPECT_THROW(Sequence::Create().Append(placed), ArgumentException);
    placed.Kill();  // controlled by its sequence only
    EXPECT_TRUE(placed.IsActive());
    // The first frame starts the sequence, and from then on its timeline is fixed.
    Frames(1);
    EXPECT_THROW(sequence.AppendInterval(1), InvalidOperationException);
    // An empty handle has no timeline to extend, which is an invalid operation and not a bad
    // argument.
    EXPECT_THROW(Sequence().AppendCallback([] {}), InvalidOperationException);
    sequence.Kill();
    EXPECT_FALSE(placed.IsActive());
}

TEST_F(SequenceTests, ACallbackThatCompletesItsOwnSequenceRunsTheRestOnce) {
    Sequence sequence = Sequence::Create();
    sequence.AppendCallback(Note("first"))
        .AppendInterval(0.1f)
        .AppendCallback([&] {
            events.push_back("completing");
            // Called while the sequence is in the middle of advancing. The remaining steps run
            // from here, and the interrupted advance must not run them again.
            sequence.Complete();
        })
        .AppendInterval(0.1f)
        .AppendCallback(Note("last"))
        .Append(TweenValue(10, 1))
        .OnComplete(Note("end"))
        .SetAutoKill(false);
    // The callback is due at frame 6 but "last" not before frame 12, so within 10 frames it can
    // only have come from Complete.
    Frames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "completing", "last", "end"}));
    EXPECT_EQ(value, 10);
    // Automatic killing is off, so the finished sequence can still be asked for its state.
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTests, AnEmptySequenceCompletesAtOnce) {
    Sequence sequence = Sequence::Create();
    sequence.OnComplete(NoteFrame("end"));
    Frames(2);
    // Completion waits for the first frame and is reported once, although two frames are played.
    EXPECT_EQ(events, std::vector<std::string>{"end@1"});
}
