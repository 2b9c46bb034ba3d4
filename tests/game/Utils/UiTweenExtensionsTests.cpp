/*
 * Checks the counter, fill and shadow tweens by stepping a headless world and reading the
 * components between frames. Durations are in seconds, and the expected midpoints correspond to
 * about 60 frames per second, so each test runs more frames than its tween needs before it checks
 * the end value. Sequences are also checked through their total duration, which shows how their
 * parts are placed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShadow.h"
#include "game/Utils/UiTweenExtensions.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/HeadlessWorld.h"

using engine::SceneObject;
using game::UiTweenExtensions;

class UiTweenExtensionsTests : public testing::Test {
protected:
    UiTweenExtensionsTests() { engine::Log::SetConsoleEnabled(false); }
    ~UiTweenExtensionsTests() override { engine::Log::SetConsoleEnabled(true); }

    template <class T>
    T& Ui(const std::string& name) {
        SceneObject& object = SceneObject::Create(name);
        object.AddRectTransform();
        return object.AddComponent<T>();
    }
    // The label's texts, one per frame in which it changed, over `frames` frames.
    std::vector<std::string> Watch(engine::Text& label, int frames) {
        // The text is read after each frame, so what the label showed before the first one is not
        // recorded. Only neighbouring repeats are dropped. Callers read the ends of the list, so
        // `frames` has to be at least 1.
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            world.Frames(1);
            if (texts.empty() || texts.back() != label.GetText()) texts.push_back(label.GetText());
        }
        return texts;
    }

    // Declared before the world, so the culture is in place before the world starts and until it
    // is gone.
    game::test::CultureScope culture{""};
    testing_support::HeadlessWorld world;
};

// Prettifying shortens the whole number 12345 to 12.3K, but the decimal 1234.56 is only rounded to
// 1234.6. The format is applied around the finished number, as in +12.3K.
TEST_F(UiTweenExtensionsTests, CounterTextsFollowFormatAndPrettify) {
    EXPECT_EQ(UiTweenExtensions::CounterText(12345, "", false), "12345");
    EXPECT_EQ(UiTweenExtensions::CounterText(12345, "", true), "12.3K");
    EXPECT_EQ(UiTweenExtensions::CounterText(12345, "+{0}", true), "+12.3K");
    EXPECT_EQ(UiTweenExtensions::CounterText(12345, "Wave {0:N0}", false), "Wave 12,345");
    EXPECT_EQ(UiTweenExtensions::CounterText(2.5f, "", false), "2.5");
    EXPECT_EQ(UiTweenExtensions::CounterText(1234.56f, "x{0}", true), "x1234.6");
}

// Creating the tween leaves the label alone; the first write comes with the first frame. From then
// on each text must carry the format, so a leading plus is required at each step and not just at
// the end.
TEST_F(UiTweenExtensionsTests, ACounterWritesEveryStepAndNotBeforeTheFirst) {
    auto& label = Ui<engine::Text>("Followers");
    label.SetText("start");
    UiTweenExtensions::DOCounter(label, 0, 20000, 0.5f, "+{0}", true);
    EXPECT_EQ(label.GetText(), "start");
    const std::vector<std::string> texts = Watch(label, 40);
    ASSERT_GT(texts.size(), 5u);
    for (const std::string& text : texts) EXPECT_EQ(text.front(), '+') << text;
    EXPECT_EQ(texts.back(), "+20.0K");

    auto& bare = Ui<engine::Text>("Bare");
    UiTweenExtensions::DOCounter(bare, 100, 0, 0.2f);
    const std::vector<std::string> counted = Watch(bare, 20);
    EXPECT_EQ(counted.back(), "0");
    // Digits only: counting down from 100 must not show a sign, a fraction or a separator on the
    // way.
    EXPECT_EQ(counted.front().find_first_not_of("0123456789"), std::string::npos);
}

TEST_F(UiTweenExtensionsTests, ADecimalCounterEndsOnItsValue) {
    auto& label = Ui<engine::Text>("Damage");
    UiTweenExtensions::DOCounter(label, 0.0f, 2.5f, 0.25f, "", false);
    Watch(label, 20);
    EXPECT_EQ(label.GetText(), "2.5");
}

// The label is the tween's target, so it can be used to find and kill the counter. A killed
// counter stays at the number it had reached and does not jump to 1000. Destroying the label's
// object must end its tween as well, or the tween would go on writing to a dead label.
TEST_F(UiTweenExtensionsTests, CountersAreTaggedWithTheLabelAndEndWithIt) {
    auto& label = Ui<engine::Text>("Points");
    UiTweenExtensions::DOCounter(label, 0, 1000, 1.0f);
    world.Frames(10);
    EXPECT_TRUE(engine::TweenSystem::Current().IsTweening(&label));
    EXPECT_EQ(engine::TweenSystem::Current().Kill(&label), 1);
    const std::string stopped = label.GetText();
    world.Frames(10);
    EXPECT_EQ(label.GetText(), stopped);

    auto& doomed = Ui<engine::Text>("Doomed");
    UiTweenExtensions::DOCounter(doomed, 0, 1000, 1.0f);
    world.Frames(2);
    engine::Destroy(doomed.GetObject());
    world.Frames(5);
    EXPECT_FALSE(engine::TweenSystem::Current().IsTweening(&doomed));
}

// The label starts at scale 3, yet no frame may show more than 1.2, so the punch does not begin
// from the old scale. The two phases of 0.2 and 0.3 seconds run one after the other and add up to
// 0.5.
TEST_F(UiTweenExtensionsTests, ACounterWithScalePunchesThenCounts) {
    auto& label = Ui<engine::Text>("Quest points");
    label.GetTransform().SetLocalScale(engine::Vector3(3));
    engine::Sequence sequence = UiTweenExtensions::DOCounterWithScale(label, 10, 50, 1.2f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
    float peak = 0;
    bool countedBeforePeak = false;
    for (int frame = 0; frame < 40; ++frame) {
        world.Frames(1);
        const float scale = label.GetTransform().LocalScale().x;
        EXPECT_LE(scale, 1.2f + 1e-4f);
        // `peak` still holds the maximum of the earlier frames here, so text is accepted only once
        // a previous frame has reached 1.2.
        if (!label.GetText().empty() && peak < 1.2f - 1e-4f) countedBeforePeak = true;
        peak = std::max(peak, scale);
    }
    EXPECT_NEAR(peak, 1.2f, 1e-4f);
    EXPECT_FALSE(countedBeforePeak);
    EXPECT_EQ(label.GetText(), "50");
    EXPECT_NEAR(label.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(sequence.IsActive());
}

// With nothing to count the sequence is empty: its duration is 0 and the label keeps its scale of
// 2, where a real run would end at 1.
TEST_F(UiTweenExtensionsTests, EqualValuesLeaveTextAndScaleAlone) {
    auto& label = Ui<engine::Text>("Same");
    label.SetText("7");
    label.GetTransform().SetLocalScale(engine::Vector3(2));
    engine::Sequence sequence = UiTweenExtensions::DOCounterWithScale(label, 7, 7, 1.5f, 0.2f, 0.3f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.0f);
    world.Frames(30);
    EXPECT_EQ(label.GetText(), "7");
    EXPECT_EQ(label.GetTransform().LocalScale(), engine::Vector3(2));
}

TEST_F(UiTweenExtensionsTests, FillAndShadowTweensRunFromTheirCurrentValues) {
    auto& bar = Ui<engine::Image>("Progress");
    bar.SetFillAmount(0.2f);
    UiTweenExtensions::DOFillAmount(bar, 0.7f, 0.5f).SetEase(engine::Ease::Linear);
    auto& glow = Ui<engine::UiShadow>("Glow");
    glow.SetSize(4);
    UiTweenExtensions::DOColor(glow, engine::Color(1, 1, 0, 1), 0.5f);
    UiTweenExtensions::DOSize(glow, 12, 0.5f).SetEase(engine::Ease::Linear);
    UiTweenExtensions::DOSpread(glow, 0.5f, 0.5f);
    world.Frames(15);
    // Fifteen frames are half of 0.5 seconds: 0.2 + 0.5 * 0.5 = 0.45 for the bar and 4 + 8 * 0.5 =
    // 8 for the shadow. The tolerances leave room for about one frame.
    EXPECT_NEAR(bar.FillAmount(), 0.45f, 0.02f);
    EXPECT_NEAR(glow.Size(), 8.0f, 0.3f);
    EXPECT_EQ(engine::TweenSystem::Current().IsTweening(&glow), true);
    world.Frames(20);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(glow.Size(), 12.0f);
    EXPECT_FLOAT_EQ(glow.Spread(), 0.5f);
    EXPECT_EQ(glow.GetColor(), engine::Color(1, 1, 0, 1));
}

// The flag chooses between joining and appending. Two joined tweens of 0.4 seconds still last 0.4,
// while appended delays of 0.3 and 0.2 add up to 0.5. The sequence passed in is returned by
// reference, so calls can be chained.
TEST_F(UiTweenExtensionsTests, AppendOrJoinPlacesAfterOrAlongside) {
    auto& glow = Ui<engine::UiShadow>("Highlight");
    engine::Sequence joined = engine::Sequence::Create(&glow);
    UiTweenExtensions::AppendOrJoin(joined, UiTweenExtensions::DOSize(glow, 10, 0.4f), false);
    UiTweenExtensions::AppendOrJoin(joined, UiTweenExtensions::DOSpread(glow, 1, 0.4f), true);
    EXPECT_FLOAT_EQ(joined.Duration(), 0.4f);
    engine::Sequence appended = engine::Sequence::Create();
    UiTweenExtensions::AppendOrJoin(appended, engine::DelayedCall(0.3f, [] {}), false);
    EXPECT_EQ(&UiTweenExtensions::AppendOrJoin(appended, engine::DelayedCall(0.2f, [] {}), false), &appended);
    EXPECT_FLOAT_EQ(appended.Duration(), 0.5f);
}
