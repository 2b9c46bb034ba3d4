/*
 * Checks the file that analytics calls are written to, the ordered parameter map that carries
 * their values, and the text the editor provider logs. The SDK tests call it directly and compare
 * whole lines of AnalyticsEvents.jsonl, so key order and number format are fixed by them. The map
 * tests cover its order and unique names, and above all that clearing it keeps its memory without
 * letting old entries show. Those tests count allocations, so the order of filling, clearing and
 * starting the counter matters in them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "game/Services/Analytics/AnalyticsProviders/AnalyticsSdk.h"
#include "game/Services/Analytics/AnalyticsProviders/EditorAnalyticsProvider.h"
#include "tests/game/Services/Analytics/Support/AnalyticsTestWorld.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace game::test {
namespace {

TEST(AnalyticsSdkTests, AppendsEachHandOffAsOneJsonLineWithTheIdentifierMasked) {
    // A clock set by hand makes the time in each line predictable, so lines can be compared whole.
    engine::ManualClock clock(engine::DateTime(2024, 5, 6, 10, 20, 30, engine::DateTimeKind::Utc));
    testing_support::TempFolder folder;
    // A value equal to the second argument is written as the third: "device-1" goes in below and
    // "hash-1" stands in the file.
    AnalyticsSdk sdk(folder.Path(), "device-1", "hash-1");
    // JSON has no NaN, so it is written as the text "NaN". The 64-bit count, 2 to the power of 40,
    // is written as the integer 1099511627776 without a fraction.
    sdk.LogEvent("Firebase", "ads",
                 {{"revenue", 0.5},
                  {"nan", std::numeric_limits<double>::quiet_NaN()},
                  {"count", std::int64_t{1} << 40},
                  {"DeviceId", std::string("device-1")}});
    // A discarded event is marked with "discarded":true and keeps its raw values: the null stays
    // as null and the flag is a JSON boolean, whereas the Firebase network drops the one and turns
    // the other into text.
    sdk.RecordDiscarded("Tenjin", "AdDone",
                        AnalyticsParameters{{"flag", true},
                                            {"none", std::monostate{}},
                                            {"mode", AnalyticsEnum{"Main"}},
                                            {"time", engine::TimeSpan::FromSeconds(-5)},
                                            {"ratio", 0.25f},
                                            {"quote", std::string("a\"b")}});
    // A user property has its own line shape, with property and value in place of event and
    // parameters.
    sdk.SetUserProperty("Firebase", "gold", "120");

    const auto lines = ReadLines(folder.Path() / "AnalyticsEvents.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[0],
        R"({"time":"2024-05-06T10:20:30Z","network":"Firebase","event":"ads","parameters":{"revenue":0.5,"nan":"NaN","count":1099511627776,"DeviceId":"hash-1"}})");
    EXPECT_EQ(
        lines[1],
        R"({"time":"2024-05-06T10:20:30Z","network":"Tenjin","event":"AdDone","discarded":true,"parameters":{"flag":true,"none":null,"mode":"Main","time":"-00:00:05","ratio":0.25,"quote":"a\"b"}})");
    EXPECT_EQ(lines[2],
              R"({"time":"2024-05-06T10:20:30Z","network":"Firebase","property":"gold","value":"120"})");
    // The next run appends.
    AnalyticsSdk next(folder.Path());
    // A second SDK on the same folder must add to the three lines already there, not start the
    // file again.
    next.LogEvent("Firebase", "login", {});
    EXPECT_EQ(ReadLines(folder.Path() / "AnalyticsEvents.jsonl").size(), 4u);
}

TEST(AnalyticsSdkTests, AnUnwritableFileTurnsItOffWithOneWarning) {
    testing_support::TempFolder folder;
    // The parent folder does not exist, so the file cannot be opened.
    AnalyticsSdk sdk(folder.Path() / "missing" / "folder");
    LogCapture log;
    sdk.LogEvent("Firebase", "A", {});
    sdk.LogEvent("Firebase", "B", {});
    // Two events were sent but one warning is expected, so the second is dropped quietly. The
    // capture starts after the constructor, so the warning counted here comes from the sending.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST(AnalyticsParametersTests, NamesAreUniqueAndKeepTheirOrder) {
    AnalyticsParameters parameters{{"b", 1}, {"a", 2}};
    // A repeated name throws instead of replacing the value, both in Add and in the initialiser
    // list. The value 2 read below shows that the failed Add changed nothing.
    EXPECT_THROW(parameters.Add("a", 3), engine::ArgumentException);
    EXPECT_THROW((AnalyticsParameters{{"x", 1}, {"x", 2}}), engine::ArgumentException);
    ASSERT_NE(parameters.Find("a"), nullptr);
    EXPECT_EQ(std::get<std::int32_t>(*parameters.Find("a")), 2);
    EXPECT_EQ(parameters.Find("c"), nullptr);
    // "b" was given first and stays first; the names are not sorted.
    EXPECT_EQ(parameters.begin()->first, "b");
}

// Cleared maps keep their entries' room: what is filled in again shows only the new entries, whatever
// the map held before, and once the room has held names and texts as long, filling it takes no memory.
TEST(AnalyticsParametersTests, AClearedMapRefilledShowsOnlyItsNewEntriesAndTakesNoMoreMemory) {
    const std::string longText = "a text far longer than any short string's own room";
    const AnalyticsParameters three{{"FirstLongParameterName", 1}, {"Second", longText}, {"Third", 3.5}};
    const AnalyticsParameters one{{"Only", AnalyticsEnum{"Main"}}};
    AnalyticsParameters kept;
    // The case keeps a pointer to its source map, so the loop can tell by address which one it is
    // working on.
    struct Case {
        const AnalyticsParameters* from;
        std::vector<std::string> names;
    };
    // Long, short, long again: kept goes from 4 entries to 2 and back to 4, counting DeviceId, so
    // leftovers of a fuller map would show in the second case.
    const Case cases[] = {{&three, {"FirstLongParameterName", "Second", "Third"}},
                          {&one, {"Only"}},
                          {&three, {"FirstLongParameterName", "Second", "Third"}}};
    for (const Case& c : cases) {
        // CopyFrom replaces what the map held, so no Clear is needed between the cases.
        kept.CopyFrom(*c.from);
        kept.AddCopy("DeviceId", longText);
        std::vector<std::string> names;
        for (const auto& [name, value] : kept) names.push_back(name);
        std::vector<std::string> expected = c.names;
        expected.push_back("DeviceId");
        EXPECT_EQ(names, expected);
        EXPECT_EQ(kept.size(), expected.size());
        // In the second case "Third" may still have its room in the map, but Find must not reach
        // it.
        EXPECT_EQ(kept.Find("Third") != nullptr, c.from == &three);
        EXPECT_EQ(std::get<std::string>(*kept.Find("DeviceId")), longText);
        // A name already there is refused from the room as well.
        EXPECT_THROW(kept.AddCopy("DeviceId", 1), engine::ArgumentException);
    }
    EXPECT_EQ(std::get<std::string>(*kept.Find("Second")), longText);
    // Four entries have the indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(kept.SetValue(4, 1), std::out_of_range);
    kept.Clear();
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(kept.Find("Second"), nullptr);
    // The limit follows the current size, not the kept room: after Clear even index 0 is refused.
    EXPECT_THROW(kept.SetValue(0, 1), std::out_of_range);

    // Started after the room has grown to these four entries and their texts, so any allocation
    // counted comes from the refilling itself.
    testing_support::AllocationCounter allocations;
    kept.CopyFrom(three);
    kept.AddCopy("DeviceId", longText);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(kept.size(), 4u);
}

// A text given as a view or a literal is held as a std::string, over whatever the entry's room held
// before (a number, another text); over a text as long it takes no memory.
TEST(AnalyticsParametersTests, ATextCopiedFromAViewIsHeldAsATextInTheEntrysRoom) {
    const std::string longText = "finishWaveReward and a text longer than a short string's room";
    AnalyticsParameters kept;
    // Gives the first entry a number and the second a long text, so that the refill below meets
    // one change of kind and one shorter text over a longer one.
    kept.AddCopy("Source", 7);
    kept.AddCopy("Resource", longText);
    kept.Clear();
    kept.AddCopy("Source", std::string_view(longText));
    kept.AddCopy("Resource", "Coins_Res");
    ASSERT_EQ(kept.size(), 2u);
    // std::get throws if the entry holds anything but a std::string, so this also checks that no
    // view was stored.
    EXPECT_EQ(std::get<std::string>(*kept.Find("Source")), longText);
    EXPECT_EQ(std::get<std::string>(*kept.Find("Resource")), "Coins_Res");

    kept.Clear();
    testing_support::AllocationCounter allocations;
    // Without its first letter the text is one shorter than the one the entry held, so it fits,
    // and it differs throughout, so a stale text would be noticed.
    kept.AddCopy("Source", std::string_view(longText).substr(1));
    kept.AddCopy("Resource", std::string_view("Crystal_Res"));
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(std::get<std::string>(*kept.Find("Source")), longText.substr(1));
    EXPECT_EQ(std::get<std::string>(*kept.Find("Resource")), "Crystal_Res");
}

// A map moved from is empty, whether moved into a new map or over one, and fills again from its start.
TEST(AnalyticsParametersTests, AMapMovedFromIsEmptyAndCanBeFilledAgain) {
    AnalyticsParameters first{{"a", 1}, {"b", 2}};
    // Reading the source after the move is intended here: this map promises to be empty then,
    // which C++ does not promise for moved-from objects in general.
    AnalyticsParameters second = std::move(first);
    EXPECT_EQ(second.size(), 2u);
    EXPECT_EQ(first.size(), 0u);
    EXPECT_EQ(first.begin(), first.end());
    // The new entry has to land at the start, not behind the places of the two that were moved
    // away.
    first.Add("c", 3);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.begin()->first, "c");
    AnalyticsParameters third{{"x", 1}, {"y", 2}, {"z", 3}};
    // The target held three entries and receives two, so "z" must be gone and not left behind the
    // new ones.
    third = std::move(second);
    EXPECT_EQ(third.size(), 2u);
    EXPECT_EQ(second.size(), 0u);
    ASSERT_NE(third.Find("b"), nullptr);
    EXPECT_EQ(third.Find("z"), nullptr);
    // The source of a move assignment can be filled again too, and its old names must not come
    // back.
    second.Add("d", 4);
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(second.Find("a"), nullptr);
}

// Firebase is listed and Tenjin is not, even when both are asked for. With Tenjin alone the list
// is empty, but its heading stays, and an event without parameters keeps the colon and space after
// its name.
TEST(EditorAnalyticsProviderTests, TheDevelopmentVariantLogsTheEventAndItsNetworksBesidesTheDefault) {
    const AnalyticsParameters parameters{{"Minutes", 3}, {"Mode", AnalyticsEnum{"Main"}}, {"IsPause", true}};
    EXPECT_EQ(EditorAnalyticsProvider::Describe(
                  "PlayTime", parameters, AnalyticsNetworkType::Tenjin | AnalyticsNetworkType::Firebase),
              "Tracking event: PlayTime: Minutes:3,Mode:Main,IsPause:True\nIn networks: Firebase");
    EXPECT_EQ(EditorAnalyticsProvider::Describe("E", {}, AnalyticsNetworkType::Tenjin),
              "Tracking event: E: \nIn networks:");
}

}  // namespace
}  // namespace game::test
