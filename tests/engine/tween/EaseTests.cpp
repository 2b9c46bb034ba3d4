/*
 * Checks the easing curves as pure functions of a progress from 0 to 1, and the conversion between
 * curves and their names. The ends are tested for a whole range of enumerators, the shape in
 * between by sample points, and the overshoot of the back and elastic curves by inequalities.
 */
#include <gtest/gtest.h>

#include "engine/serialization/EnumNames.h"
#include "engine/tween/Ease.h"

using namespace engine;

TEST(EaseTests, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the values from 0 to InOutBounce being curves
    // without gaps; one numbered after InOutBounce would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-5f) << EnumName(ease);
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-5f) << EnumName(ease);
    }
}

TEST(EaseTests, CurvesHaveTheirShapeInBetween) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // InBounce at 0.5 mirrors OutBounce, 1 - 0.765625 = 0.234375. Unset is expected to behave like
    // OutQuad.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::Unset, 0.5f, 0.75f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutCirc, 0.5f, 0.86603f},    {Ease::InOutCirc, 0.25f, 0.06699f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.value, 1e-4f) << EnumName(c.ease);
}

TEST(EaseTests, BackAndElasticCurvesOvershoot) {
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f, 3.0f), EvaluateEase(Ease::OutBack, 0.8f));
    // With an overshoot of 0 the back curve reduces to the cubic one: 1 - 0.2 * 0.2 * 0.2 = 0.992.
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.8f, 0.0f), EvaluateEase(Ease::OutCubic, 0.8f), 1e-5f);
    float lowest = 1;
    float highest = 0;
    // Samples strictly between the ends, since the position of the peaks is not assumed.
    for (int i = 1; i < 100; ++i) {
        lowest = std::min(lowest, EvaluateEase(Ease::InElastic, i / 100.0f));
        highest = std::max(highest, EvaluateEase(Ease::OutElastic, i / 100.0f));
    }
    EXPECT_LT(lowest, -0.1f);
    EXPECT_GT(highest, 1.1f);
}

TEST(EaseTests, EaseNamesReadFromText) {
    EXPECT_EQ(ParseEnum<Ease>("InOutSine"), Ease::InOutSine);
    // The second argument makes the match ignore case.
    EXPECT_EQ(ParseEnum<Ease>("outback", true), Ease::OutBack);
    EXPECT_EQ(EnumName(Ease::InOutCirc), "InOutCirc");
}
