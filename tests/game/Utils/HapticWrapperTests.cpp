/*
 * Checks which vibration requests the haptic wrapper hands to the platform. The fixture puts a
 * recording vibrator into a headless platform and sets API level 26; tests then play something and
 * compare what was recorded. The level decides the form of a request: at 26 strengths are sent
 * along, below it only times are. Preset lengths and the compression of steps are static functions
 * and are checked directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/Vibrator.h"
#include "game/Utils/HapticWrapper.h"
#include "tests/support/HeadlessWorld.h"

using game::HapticWrapper;
using Preset = game::HapticWrapper::PresetType;
using engine::VibrationRequest;

namespace engine {
// Lets gtest show a request field by field when a comparison fails. It has to be in the namespace
// of VibrationRequest, because gtest finds it by argument-dependent lookup.
void PrintTo(const VibrationRequest& r, std::ostream* os) {
    *os << "{kind " << static_cast<int>(r.kind) << ", timings " << testing::PrintToString(r.timings)
        << ", amplitudes " << testing::PrintToString(r.amplitudes) << ", repeat " << r.repeat << ", ms "
        << r.milliseconds << ", amplitude " << r.amplitude << "}";
}
}  // namespace engine

class HapticWrapperTests : public testing::Test {
protected:
    HapticWrapperTests() {
        auto vibrator = std::make_unique<engine::RecordingVibrator>();
        // Ownership moves to the platform in the next step, so the plain pointer for reading the
        // record is taken before the move.
        _vibrator = vibrator.get();
        Platform().SetVibrator(std::move(vibrator));
        SetApiLevel(26);
    }

    engine::Platform& Platform() { return _world.Engine().GetPlatform(); }
    // Copies the current device info and changes the level alone, so the other fields keep their
    // values. The wrapper already exists when this runs, so it has to look up the level when it
    // plays.
    void SetApiLevel(int level) {
        engine::DeviceInfo info = Platform().GetDevice().Info();
        info.apiLevel = level;
        Platform().GetDevice().SetInfo(info);
    }
    const std::deque<VibrationRequest>& Sent() const { return _vibrator->Requests(); }

    // The order of these members matters: _haptics is built from the platform inside _world, so
    // _world must be constructed first and destroyed last.
    testing_support::HeadlessWorld _world;
    engine::RecordingVibrator* _vibrator = nullptr;
    HapticWrapper _haptics{Platform()};
};

TEST_F(HapticWrapperTests, EveryPresetSendsItsStepDurationsAndStrengths) {
    struct Case {
        Preset preset;
        std::vector<std::int64_t> durations;
        std::vector<std::int32_t> strengths;
    };
    // Durations and strengths are paired by index. Success, for example, starts with a step of 0
    // ms, buzzes 20 ms at strength 40, pauses 20 ms and buzzes 80 ms at 255.
    const Case cases[] = {
        {Preset::Selection, {0, 10}, {120, 120}},
        {Preset::Success, {0, 20, 20, 80}, {0, 40, 0, 255}},
        {Preset::Warning, {0, 60, 60, 20}, {0, 255, 0, 120}},
        {Preset::Failure, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}},
        {Preset::LightImpact, {0, 20}, {40, 40}},
        {Preset::MediumImpact, {0, 40}, {120, 120}},
        {Preset::HeavyImpact, {0, 80}, {255, 255}},
        {Preset::RigidImpact, {0, 20}, {255, 255}},
        {Preset::SoftImpact, {0, 80}, {40, 40}},
        // Not a preset: plays Medium.
        {static_cast<Preset>(42), {0, 40}, {120, 120}},
    };
    for (const Case& c : cases) {
        _vibrator->Clear();
        _haptics.PlayPreset(c.preset);
        ASSERT_EQ(Sent().size(), 1u) << static_cast<int>(c.preset);
        // Repeat -1 means the waveform plays once. The last two fields, length and amplitude,
        // serve single buzzes and stay 0 here.
        EXPECT_EQ(Sent()[0],
                  (VibrationRequest{VibrationRequest::Kind::Waveform, c.durations, c.strengths, -1, 0, 0}))
            << static_cast<int>(c.preset);
    }
}

TEST_F(HapticWrapperTests, BelowLevel26PresetsGoOutAsWaitVibratePatterns) {
    SetApiLevel(25);
    _haptics.PlayPreset(Preset::Success);
    _haptics.PlayPreset(Preset::HeavyImpact);
    ASSERT_EQ(Sent().size(), 2u);
    // A pattern has no strengths; its entries alternate between waiting and buzzing, starting with
    // a wait. Success becomes 0 off, 20 on, 20 off, 80 on.
    EXPECT_EQ(Sent()[0], (VibrationRequest{VibrationRequest::Kind::Pattern, {0, 20, 20, 80}, {}, -1, 0, 0}));
    EXPECT_EQ(Sent()[1], (VibrationRequest{VibrationRequest::Kind::Pattern, {0, 80}, {}, -1, 0, 0}));
}

TEST_F(HapticWrapperTests, NoneSendsNothing) {
    _haptics.PlayPreset(Preset::None);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(HapticWrapperTests, PresetDurationsAreTheLastStepEnds) {
    // The steps add up to 0 + 20 + 20 + 80 = 120 ms, returned in seconds.
    EXPECT_EQ(HapticWrapper::GetPresetDuration(Preset::Success), 0.12f);
    EXPECT_EQ(HapticWrapper::GetPresetDuration(Preset::Selection), 0.01f);
    EXPECT_EQ(HapticWrapper::GetPresetDuration(Preset::Failure), 0.24f);
    // None sends no request, yet its reported length is 0.04, the same as the 40 ms of
    // MediumImpact.
    EXPECT_EQ(HapticWrapper::GetPresetDuration(Preset::None), 0.04f);
}

TEST_F(HapticWrapperTests, OneShotsNeverGoBelowStrengthOne) {
    struct Case {
        float amplitude;
        float duration;  // negative: PlayEmphasis
        std::int64_t ms;
        std::int32_t strength;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Strength is the amplitude limited to 0 to 1, times 255, and raised to at least 1. So 2 gives
    // 255, while 0, -3 and NaN all give 1. An emphasis has a fixed length of 50 ms.
    const Case cases[] = {
        {0.0f, -1, 50, 1},
        {2.0f, -1, 50, 255},
        {-3.0f, -1, 50, 1},
        {nan, -1, 50, 1},
        {0.5f, 0.25f, 250, 128},   // 127.5 rounds to even
        {1.0f, 0.0125f, 12, 255},  // 12.5 ms rounds to even
        {1.0f, -2.0f, 0, 255},
        {0.3f, 0.0f, 0, 76},  // 0.3f * 255 is 76.5 in single precision: to even
        {0.3f, nan, 0, 76},
        {1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max(), 255},
    };
    for (const Case& c : cases) {
        _vibrator->Clear();
        // Only exactly -1 selects PlayEmphasis. The row with -2 goes on to PlayConstant, where a
        // negative length must become 0 ms.
        if (c.duration == -1) {
            _haptics.PlayEmphasis(c.amplitude, 0);
        } else {
            // Seconds become whole milliseconds: 0.25 gives 250, NaN gives 0, and infinity stops
            // at the largest 32-bit value.
            _haptics.PlayConstant(c.amplitude, 0, c.duration);
        }
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0],
                  (VibrationRequest{VibrationRequest::Kind::OneShot, {}, {}, -1, c.ms, c.strength}))
            << c.amplitude << " " << c.duration;
    }
}

TEST_F(HapticWrapperTests, BelowLevel26OneShotsLoseTheirStrength) {
    SetApiLevel(0);
    _haptics.PlayEmphasis(0.2f, 0);
    _haptics.PlayConstant(0.2f, 0, 0.3f);
    ASSERT_EQ(Sent().size(), 2u);
    // A Duration request leaves its amplitude at 0, so the 0.2 is lost and only the 50 and 300 ms
    // remain.
    EXPECT_EQ(Sent()[0], (VibrationRequest{VibrationRequest::Kind::Duration, {}, {}, -1, 50, 0}));
    EXPECT_EQ(Sent()[1], (VibrationRequest{VibrationRequest::Kind::Duration, {}, {}, -1, 300, 0}));
}

TEST_F(HapticWrapperTests, WithTheSwitchOffNothingReachesThePlatform) {
    _haptics.hapticsEnabled = false;
    _haptics.PlayPreset(Preset::HeavyImpact);
    _haptics.PlayEmphasis(1, 0);
    _haptics.PlayConstant(1, 0, 1);
    EXPECT_TRUE(Sent().empty());
    // The switch is read at each play, so the same wrapper works again at once, and the calls made
    // while it was off are not sent later.
    _haptics.hapticsEnabled = true;
    _haptics.PlayEmphasis(1, 0);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST(HapticWrapperCompressTests, StepsBecomeAlternatingWaitsAndBuzzes) {
    struct Case {
        std::vector<std::int64_t> timings;
        std::vector<std::int32_t> strengths;
        std::vector<std::int64_t> expected;
    };
    // Steps with a strength above 0 buzz, the others wait, and neighbours of the same kind are
    // added up. {5, 5, 7} with {3, 1, 0} gives a wait of 0, a buzz of 10 and a wait of 7. A
    // negative time counts as 0, and an empty list gives a single wait of 10.
    const Case cases[] = {
        {{0, 10}, {120, 120}, {0, 10}},
        {{0, 20, 20, 80}, {0, 40, 0, 255}, {0, 20, 20, 80}},
        {{5, 5}, {0, 0}, {10}},
        {{}, {}, {10}},
        {{5, 5, 7}, {3, 1, 0}, {0, 10, 7}},
        {{-4, 6}, {0, 9}, {0, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HapticWrapper::CompressToOnOff(c.timings, c.strengths), c.expected);
    }
}
