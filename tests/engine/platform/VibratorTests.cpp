#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/AdvertisingId.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Vibrator.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/platform/PlatformTestLog.h"
#include "tests/support/TempFolder.h"

using engine::RecordingVibrator;
using engine::VibrationRequest;

TEST(VibratorTests, TheRecordingStandInKeepsEveryKindOfRequestInOrder) {
    RecordingVibrator vibrator;
    const std::vector<std::int64_t> timings{0, 20, 20, 80};
    const std::vector<std::int32_t> strengths{0, 40, 0, 255};
    vibrator.VibrateWaveform(timings, strengths, -1);
    vibrator.VibrateOneShot(50, 1);
    vibrator.VibratePattern(timings, 2);
    vibrator.Vibrate(30);

    ASSERT_EQ(vibrator.Requests().size(), 4u);
    // Whole requests are compared, so the parts a kind does not use must hold their resting values
    // too: empty lists, -1 in the fourth place and 0 in the last two.
    EXPECT_EQ(vibrator.Requests()[0],
              (VibrationRequest{VibrationRequest::Kind::Waveform, timings, strengths, -1, 0, 0}));
    EXPECT_EQ(vibrator.Requests()[1], (VibrationRequest{VibrationRequest::Kind::OneShot, {}, {}, -1, 50, 1}));
    EXPECT_EQ(vibrator.Requests()[2],
              (VibrationRequest{VibrationRequest::Kind::Pattern, timings, {}, 2, 0, 0}));
    EXPECT_EQ(vibrator.Requests()[3],
              (VibrationRequest{VibrationRequest::Kind::Duration, {}, {}, -1, 30, 0}));
    vibrator.Clear();
    EXPECT_TRUE(vibrator.Requests().empty());
}

TEST(VibratorTests, TheRecordingStandInDropsTheOldestBeyondItsCapacity) {
    RecordingVibrator vibrator;
    // Numbers the requests 0 to Capacity + 2. Three too many push out 0, 1 and 2, so 3 is at the
    // front.
    for (std::size_t i = 0; i < RecordingVibrator::Capacity + 3; ++i)
        vibrator.Vibrate(static_cast<std::int64_t>(i));
    ASSERT_EQ(vibrator.Requests().size(), RecordingVibrator::Capacity);
    EXPECT_EQ(vibrator.Requests().front().milliseconds, 3);
    EXPECT_EQ(vibrator.Requests().back().milliseconds,
              static_cast<std::int64_t>(RecordingVibrator::Capacity + 2));
}

TEST(VibratorTests, TheAdvertisingIdStandInHasNoIdUnlessOneIsSet) {
    engine::StandInAdvertisingIdProvider provider;
    EXPECT_THROW(provider.GetAdvertisingId(), engine::NotSupportedException);
    provider.SetAdvertisingId("38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(provider.GetAdvertisingId(), "38400000-8cf0-11bd-b23e-10b96e40000d");
    // Setting no value takes the id away again, which brings back the exception instead of an
    // empty text.
    provider.SetAdvertisingId(std::nullopt);
    EXPECT_THROW(provider.GetAdvertisingId(), engine::NotSupportedException);
}

TEST(VibratorTests, ThePlatformStartsWithTheStandInsAndTakesReplacements) {
    testing_support::TempFolder folder;
    PlatformTestLog log;
    engine::EngineOptions options;
    options.dataFolder = folder.Path();
    engine::Engine engine(options);
    engine::Platform& platform = engine.GetPlatform();
    // The pointer form of dynamic_cast gives null for another type, so this checks which
    // implementation is installed.
    EXPECT_NE(dynamic_cast<RecordingVibrator*>(&platform.GetVibrator()), nullptr);
    EXPECT_NE(dynamic_cast<engine::StandInAdvertisingIdProvider*>(&platform.GetAdvertisingIdProvider()),
              nullptr);

    auto replacement = std::make_unique<RecordingVibrator>();
    // Kept before ownership moves to the platform, to recognise the same object afterwards.
    RecordingVibrator* vibrator = replacement.get();
    platform.SetVibrator(std::move(replacement));
    EXPECT_EQ(&platform.GetVibrator(), vibrator);
    EXPECT_THROW(platform.SetVibrator(nullptr), engine::ArgumentNullException);
    EXPECT_THROW(platform.SetAdvertisingIdProvider(nullptr), engine::ArgumentNullException);
    // The refused null must leave the earlier replacement in place.
    EXPECT_EQ(&platform.GetVibrator(), vibrator);
}
