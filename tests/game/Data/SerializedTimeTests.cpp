/*
 * Checks the arithmetic, text and JSON of the two serialized time types. SerializedTime is a
 * signed count of whole seconds limited to the 32-bit range, while SerializedTimeSpan keeps days,
 * hours, minutes and seconds exactly as they were given. Values are built directly or converted
 * from engine::TimeSpan, and no state passes between the tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/Exceptions.h"
#include "engine/serialization/Json.h"
#include "game/Data/SerializedTime.h"
#include "game/Data/SerializedTimeSpan.h"

namespace game::test {

using engine::TimeSpan;

TEST(SerializedTimeTests, DeconstructsIntoDaysOrUnwrappedHours) {
    std::int32_t days = 0, hours = 0, minutes = 0, seconds = 0;
    // 90061 is 86400 + 3600 + 60 + 1, so each of the four parts is 1. The overload without days
    // folds the day into the hours: 24 + 1 = 25.
    SerializedTime(90'061).Deconstruct(days, hours, minutes, seconds);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(hours, 1);
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(seconds, 1);
    SerializedTime(90'061).Deconstruct(hours, minutes, seconds);
    EXPECT_EQ(hours, 25);
    EXPECT_EQ(minutes, 1);
    EXPECT_EQ(seconds, 1);
    // Negative values keep their sign in every part.
    SerializedTime(-3'661).Deconstruct(hours, minutes, seconds);
    EXPECT_EQ(hours, -1);
    EXPECT_EQ(minutes, -1);
    EXPECT_EQ(seconds, -1);
}

TEST(SerializedTimeTests, ConversionsTruncateTowardZeroAndClampToTheRange) {
    EXPECT_EQ(SerializedTime::FromTimeSpan(TimeSpan::FromSeconds(1.9)).Seconds(), 1);
    EXPECT_EQ(SerializedTime::FromTimeSpan(TimeSpan::FromSeconds(-1.9)).Seconds(), -1);
    // 40000 days are 3456000000 seconds, above the 32-bit maximum of 2147483647, so the result
    // must stop at the limit and not wrap around.
    EXPECT_EQ(SerializedTime::FromTimeSpan(TimeSpan::FromDays(40'000)).Seconds(),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SerializedTime::FromTimeSpan(TimeSpan::FromDays(-40'000)).Seconds(),
              std::numeric_limits<std::int32_t>::min());
    const SerializedTime time(90);
    EXPECT_EQ(static_cast<TimeSpan>(time), TimeSpan::FromSeconds(90));
    EXPECT_EQ(static_cast<std::int32_t>(time), 90);
    EXPECT_EQ(static_cast<float>(time), 90.0f);
    EXPECT_EQ((time * 3).Seconds(), 270);
}

TEST(SerializedTimeTests, TextIsTheClockFormWithoutSeconds) {
    EXPECT_EQ(SerializedTime(90'061).ToString(), "1D 01:01");
}

TEST(SerializedTimeTests, JsonFormsCarryTheProperties) {
    EXPECT_EQ(engine::ToJson(SerializedTime(42)), R"({"Seconds":42})");
    EXPECT_EQ(engine::FromJson<SerializedTime>(R"({"Seconds":-5})").Seconds(), -5);
    EXPECT_EQ(engine::ToJson(SerializedTimeSpan(1, 2, 3, 4)),
              R"({"Days":1,"Hours":2,"Minutes":3,"Seconds":4})");
    // Keys left out of the text give zero parts, and 90 minutes stay 90.
    EXPECT_EQ(engine::FromJson<SerializedTimeSpan>(R"({"Minutes":90})"), SerializedTimeSpan(0, 0, 90, 0));
}

TEST(SerializedTimeSpanTests, PartsAddUpWithoutNormalising) {
    EXPECT_EQ(static_cast<TimeSpan>(SerializedTimeSpan(0, 0, 90, 0)), TimeSpan::FromHours(1.5));
    // The carries run upwards: 61 s is 1 min 1 s, 62 min is 1 h 2 min, 26 h is 1 day 2 h.
    EXPECT_EQ(SerializedTimeSpan(1, 25, 61, 61).ToTimeSpan(), TimeSpan(2, 2, 2, 1));
    EXPECT_EQ(SerializedTimeSpan(0, -1, 30, 0).ToTimeSpan(), TimeSpan::FromMinutes(-30));
    // This direction throws on overflow, where FromTimeSpan clamps.
    EXPECT_THROW(SerializedTimeSpan(std::numeric_limits<std::int32_t>::max(), 0, 0, 0).ToTimeSpan(),
                 engine::OverflowException);
}

}  // namespace game::test
