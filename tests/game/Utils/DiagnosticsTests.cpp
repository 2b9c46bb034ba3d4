/*
 * Covers small helpers that need little or no scene: tick timing, unit conversion to time spans,
 * the device name fallback and the purchase helpers. Log messages are read back through a capture
 * that is opened after any reset or setup, so it holds what the tested calls write. The timer's
 * running average outlives a single test and passes on to the next, which is why the tests of it
 * reset it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/platform/AdvertisingId.h"
#include "engine/platform/Platform.h"
#include "game/Utils/Benchmarking/BenchmarkTimer.h"
#include "game/Utils/CustomPropertyAttributes/TimeDisplayAttribute.h"
#include "game/Utils/DeviceNameUtil.h"
#include "game/Utils/PurchaseUtils.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

using game::BenchmarkTimer;
using game::TimeDisplayAttribute;
using game::TimeIn;
using game::test::LogCapture;

namespace diagnostics_tests {

// Starts the running average from zero: one entry that resets at once.
void ResetAverage() {
    // The 0 keeps this entry from being logged and the -1 resets after it, whatever count was left
    // over.
    BenchmarkTimer::AddTicksToCountAverageValue(0, 0, -1);
}

// A window manager as the purchase flows see it: show and destroy by type.
struct RecordingWindows {
    std::vector<std::string> calls;
    template <class T>
    void Show() {
        // A pointer type is complete even where T is only declared, so typeid works here without
        // the window's definition.
        calls.push_back(std::string("Show ") + typeid(T*).name());
    }
    template <class T>
    void Destroy() {
        calls.push_back(std::string("Destroy ") + typeid(T*).name());
    }
};

}  // namespace diagnostics_tests

TEST(BenchmarkTimerTests, MillisecondsRoundTowardZero) {
    // A millisecond is 10,000 ticks: 15000 gives 1.5, cut to 1, and -15000 gives -1, not -2.
    EXPECT_EQ(BenchmarkTimer::ToMilliseconds(15000), 1);
    EXPECT_EQ(BenchmarkTimer::ToMilliseconds(9999), 0);
    EXPECT_EQ(BenchmarkTimer::ToMilliseconds(-15000), -1);
}

TEST(BenchmarkTimerTests, StopTurnsTheStartIntoTheElapsedTicks) {
    std::int64_t ticks = 0;
    BenchmarkTimer::Start(ticks);
    const std::int64_t start = ticks;
    EXPECT_GT(start, 0);
    std::int64_t passed = -1;
    // This overload leaves start alone and writes the difference to passed; the one-argument form
    // below overwrites ticks itself, so ticks must still hold the start reading.
    BenchmarkTimer::Stop(start, passed);
    EXPECT_GE(passed, 0);
    BenchmarkTimer::Stop(ticks);
    EXPECT_GE(ticks, passed);
    EXPECT_LT(ticks, start);
}

TEST(BenchmarkTimerTests, TheAverageIsLoggedEveryNEntriesAndStartsOver) {
    game::test::CultureScope culture("en-US");
    diagnostics_tests::ResetAverage();
    LogCapture log;
    // The second argument is the count at which to log, the third the count at which to reset: (10
    // + 20 + 30) / 3 = 20.00 on the third entry.
    for (std::int64_t ticks : {10, 20, 30}) BenchmarkTimer::AddTicksToCountAverageValue(ticks, 3, 3);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Operations 3. Average ticks per operation 20.00");
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Error);
    // Started over: three more entries average only themselves.
    for (std::int64_t ticks : {1, 2, 4}) BenchmarkTimer::AddTicksToCountAverageValue(ticks, 3, 3);
    ASSERT_EQ(log.Entries().size(), 2u);
    // 7 / 3 = 2.33; had the first three entries stayed in, it would be 67 / 6 = 11.17.
    EXPECT_EQ(log.Entries()[1].message, "Operations 3. Average ticks per operation 2.33");
}

TEST(BenchmarkTimerTests, CountsOfMinusOneMatchEveryEntryAndZeroNone) {
    game::test::CultureScope culture("en-US");
    diagnostics_tests::ResetAverage();
    LogCapture log;
    for (int i = 0; i < 5; ++i) BenchmarkTimer::AddTicksToCountAverageValue(7, 0, 0);
    EXPECT_TRUE(log.Entries().empty());
    // The five silent entries still counted, so this sixth one logs 42 / 6 = 7.00.
    BenchmarkTimer::AddTicksToCountAverageValue(7, -1, 0);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Operations 6. Average ticks per operation 7.00");
    diagnostics_tests::ResetAverage();
}

TEST(TimeDisplayAttributeTests, ValuesConvertByTheirUnit) {
    struct Case {
        float value;
        TimeIn unit;
        std::int64_t ticks;
    };
    // A tick is 100 ns, so 1.5 s is 15,000,000 ticks. The fractions used are exact in binary
    // floating point, which allows an exact comparison.
    const Case cases[] = {
        {1500, TimeIn::Milliseconds, 15'000'000}, {1.5f, TimeIn::Seconds, 15'000'000},
        {2, TimeIn::Minutes, 1'200'000'000},      {0.5f, TimeIn::Hours, 18'000'000'000},
        {1, TimeIn::Days, 864'000'000'000},       {-3, TimeIn::Seconds, -30'000'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeDisplayAttribute::GetTimeSpan(c.value, c.unit).Ticks(), c.ticks);
    EXPECT_EQ(TimeDisplayAttribute(TimeIn::Hours).timeIn, TimeIn::Hours);
}

TEST(TimeDisplayAttributeTests, AnUnknownUnitIsAnOutOfRangeErrorNamingTimeIn) {
    try {
        TimeDisplayAttribute::GetTimeSpan(1, static_cast<TimeIn>(9));
        FAIL() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("'timeIn'"), std::string::npos);
    }
}

TEST(TimeDisplayAttributeTests, ValuesWithoutADurationAreRefused) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(TimeDisplayAttribute::GetTimeSpan(std::nanf(""), TimeIn::Seconds),
                 engine::ArgumentException);
    EXPECT_THROW(TimeDisplayAttribute::GetTimeSpan(inf, TimeIn::Minutes), engine::OverflowException);
    EXPECT_THROW(TimeDisplayAttribute::GetTimeSpan(-inf, TimeIn::Days), engine::OverflowException);
    // This value is finite, but about 3.4e38 ms is far beyond a 64-bit tick count, so the range
    // check must cover more than infinities.
    EXPECT_THROW(TimeDisplayAttribute::GetTimeSpan(std::numeric_limits<float>::max(), TimeIn::Milliseconds),
                 engine::OverflowException);
    EXPECT_EQ(TimeDisplayAttribute::GetTimeSpan(0, TimeIn::Hours), engine::TimeSpan());
}

TEST(DeviceNameUtilTests, UnknownNamesFallBackToTheModel) {
    testing_support::HeadlessWorld world;
    engine::Device& device = world.Engine().GetPlatform().GetDevice();
    // The placeholder names "<unknown>" and "n/a" give way to the model, while an ordinary name is
    // kept.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Kitchen tablet", "Kitchen tablet"}, {"<unknown>", "Model X"}, {"n/a", "Model X"}, {"", ""}};
    for (const auto& c : cases) {
        engine::DeviceInfo info = device.Info();
        info.name = c.name;
        info.model = "Model X";
        device.SetInfo(info);
        EXPECT_EQ(game::DeviceNameUtil::GetDeviceName(device), c.expected) << c.name;
    }
}

TEST(PurchaseUtilsTests, TheAdvertisingIdComesFromThePlatform) {
    testing_support::HeadlessWorld world;
    // The id is set before the provider is moved into the platform, since this pointer is empty
    // afterwards.
    auto provider = std::make_unique<engine::StandInAdvertisingIdProvider>();
    provider->SetAdvertisingId("ad-id-1");
    world.Engine().GetPlatform().SetAdvertisingIdProvider(std::move(provider));
    LogCapture log;
    EXPECT_EQ(game::PurchaseUtils::GetAndroidAdvertiserId(world.Engine().GetPlatform()), "ad-id-1");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(PurchaseUtilsTests, WithoutAnAdvertisingIdTheTextIsEmptyAfterTwoErrors) {
    testing_support::HeadlessWorld world;
    LogCapture log;
    EXPECT_EQ(game::PurchaseUtils::GetAndroidAdvertiserId(world.Engine().GetPlatform()), "");
    // The general message comes first and the reason second; the count is asserted so that the
    // indexing below cannot run past the end.
    ASSERT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_EQ(log.Entries()[0].message, "Failed to get advertising ID");
    EXPECT_EQ(log.Entries()[1].message, "This platform has no advertising id");
}

TEST(PurchaseUtilsTests, TheWaitWindowIsShownAndDestroyedByType) {
    diagnostics_tests::RecordingWindows windows;
    game::PurchaseUtils::ShowPurchaseModalBlocker(windows);
    game::PurchaseUtils::HidePurchaseModalBlocker(windows);
    const std::string type = typeid(game::PurchaseWaitWindow*).name();
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"Show " + type, "Destroy " + type}));
}
