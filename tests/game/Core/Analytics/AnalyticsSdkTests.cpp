/*
 * Tests the analytics provider that writes to a local file, together with the parameter list and
 * network flags that events carry. The file tests track events through a provider on a temporary
 * folder and read the result back with `AnalyticsLines`, comparing whole lines so that field order
 * and number format count too. The remaining tests need no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "game/Core/Analytics/AnalyticsProviders/LocalAnalyticsProvider.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/support/TempFolder.h"

namespace game::test {

// Splits the file at line feeds. A closing line feed adds no empty entry, so the size equals the
// number of lines written, and a last line without one is still returned.
std::vector<std::string> AnalyticsLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    const std::string text = engine::File::ReadAllText(path);
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back(text.substr(begin, end - begin));
        begin = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST(LocalAnalyticsProviderTests, AppendsEachEventAsOneJsonLine) {
    // The provider is never handed this clock, yet the expected lines carry its time, so it has to
    // exist before the first event is tracked.
    engine::ManualClock clock(engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc));
    testing_support::TempFolder folder;
    LocalAnalyticsProvider analytics(folder.Path());
    AnalyticsParameters first{{"SettingName", std::string("IsMusicOn")}, {"SettingValue", 0}};
    analytics.TrackEvent("GameSettings", first, AnalyticsNetworkType::DefaultNetworks);
    // One value of each kind that could go wrong in JSON: `1 << 40` needs more than 32 bits and
    // must appear as 1099511627776, 0.25 is exact in binary, NaN has no JSON number and is written
    // as the string "NaN", and the inner quote must be escaped.
    AnalyticsParameters second{{"flag", true},
                               {"big", std::int64_t{1} << 40},
                               {"ratio", 0.25f},
                               {"nan", std::numeric_limits<double>::quiet_NaN()},
                               {"quote", std::string("a\"b")}};
    analytics.TrackEvent("Other", second, AnalyticsNetworkType::Tenjin | AnalyticsNetworkType::Firebase);
    // A parameter set on its own shares the file with the events, but its line has "param" and
    // "value" in place of "event" and "parameters".
    analytics.SetParam("SocialId", "42", AnalyticsNetworkType::DefaultNetworks);
    AnalyticsParameters none;
    analytics.TrackEvent("FirstOpen", none, AnalyticsNetworkType::DefaultNetworks);

    const auto lines = AnalyticsLines(folder.Path() / "AnalyticsEvents.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(
        lines[0],
        R"({"time":"2024-05-06T10:20:30Z","event":"GameSettings","networks":4,"parameters":{"SettingName":"IsMusicOn","SettingValue":0}})");
    EXPECT_EQ(
        lines[1],
        R"({"time":"2024-05-06T10:20:30Z","event":"Other","networks":20,"parameters":{"flag":true,"big":1099511627776,"ratio":0.25,"nan":"NaN","quote":"a\"b"}})");
    EXPECT_EQ(lines[2], R"({"time":"2024-05-06T10:20:30Z","param":"SocialId","value":"42","networks":4})");
    EXPECT_EQ(lines[3],
              R"({"time":"2024-05-06T10:20:30Z","event":"FirstOpen","networks":4,"parameters":{}})");
    // A second provider (the next run) appends.
    LocalAnalyticsProvider next(folder.Path());
    next.TrackEvent("FirstOpen", none, AnalyticsNetworkType::DefaultNetworks);
    EXPECT_EQ(AnalyticsLines(folder.Path() / "AnalyticsEvents.jsonl").size(), 5u);
}

TEST(LocalAnalyticsProviderTests, AnUnwritableFileTurnsItOffWithOneWarning) {
    testing_support::TempFolder folder;
    LocalAnalyticsProvider analytics(folder.Path() / "missing" / "folder");
    // Capturing begins after the provider is constructed, so the single warning counted comes from
    // tracking: the first event logs it and the second stays quiet.
    LogCapture log;
    AnalyticsParameters none;
    analytics.TrackEvent("A", none, AnalyticsNetworkType::DefaultNetworks);
    analytics.TrackEvent("B", none, AnalyticsNetworkType::DefaultNetworks);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST(AnalyticsParametersTests, NamesAreUniqueAndKeepTheirOrder) {
    AnalyticsParameters parameters{{"b", 1}, {"a", 2}};
    // A refused duplicate must leave the list as it was, which is why "a" is still 2 below and not
    // 3.
    EXPECT_THROW(parameters.Add("a", 3), engine::ArgumentException);
    EXPECT_THROW((AnalyticsParameters{{"x", 1}, {"x", 2}}), engine::ArgumentException);
    ASSERT_NE(parameters.Find("a"), nullptr);
    EXPECT_EQ(std::get<std::int32_t>(*parameters.Find("a")), 2);
    EXPECT_EQ(parameters.Find("c"), nullptr);
    // "b" was given first and stays first, so the names are not sorted.
    EXPECT_EQ(parameters.begin()->first, "b");
}

// The first argument is the event's mask and the second the network asked about; the network's
// bits must lie within the mask. A combined mask therefore reaches Firebase, while the default one
// reaches Tenjin but not Firebase.
TEST(AnalyticsNetworkTypeTests, ANetworkReceivesWhatItsBitsLieInside) {
    EXPECT_TRUE(ReachesNetwork(AnalyticsNetworkType::Tenjin | AnalyticsNetworkType::Firebase,
                               AnalyticsNetworkType::Firebase));
    EXPECT_TRUE(ReachesNetwork(AnalyticsNetworkType::DefaultNetworks, AnalyticsNetworkType::Tenjin));
    EXPECT_FALSE(ReachesNetwork(AnalyticsNetworkType::DefaultNetworks, AnalyticsNetworkType::Firebase));
    EXPECT_FALSE(ReachesNetwork(AnalyticsNetworkType::None, AnalyticsNetworkType::Editor));
}

}  // namespace game::test
