/*
 * Checks how event values turn into what Firebase receives, how the Firebase service reports its
 * start, and how the Tenjin provider handles an attribution. The tests send events through the
 * network or provider and then read the lines the shared SDK wrote, so a passing test has followed
 * a value all the way to the file. Each test creates its own network or provider, because some
 * first change standIns and others need several objects over one SDK. FirebaseTests needs frames
 * to run before the service's start has finished, which Start takes care of.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "game/Core/App/StandIns/PlatformStandInsConfig.h"
#include "game/Services/Analytics/AnalyticsNetworks/FirebaseAnalyticsNetwork.h"
#include "game/Services/Analytics/FirebaseService.h"
#include "game/Services/Analytics/TenjinProvider.h"
#include "game/Services/Analytics/TenjinSettings.h"
#include "tests/game/Services/Analytics/Support/AnalyticsTestWorld.h"
#include "tests/game/Utils/Support/CultureScope.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game::test {
namespace {

// Numbers of each kind end up as a double, while texts, enum names, booleans and time spans end up
// as text. The kind decides, not the content: the text "12" stays a text.
TEST(FirebaseAnalyticsNetworkTests, ValuesAreConvertedByTheirTextInTheCurrentCulture) {
    struct Case {
        const char* culture;
        AnalyticsValue value;
        AnalyticsSdkValue expected;
    };
    // 0.1f shows why the text matters: widened directly it would be about 0.100000001, while its
    // text "0.1" reads back as exactly 0.1. German writes 0.5 as "0,5", so writing and reading
    // must use the same culture, or the comma would spoil the number.
    const std::vector<Case> cases{
        {"en-US", std::int32_t{5}, 5.0},
        {"en-US", std::int64_t{1} << 40, 1099511627776.0},
        {"en-US", std::uint32_t{7}, 7.0},
        {"en-US", 0.1f, 0.1},
        {"en-US", 2.5, 2.5},
        {"en-US", -3, -3.0},
        {"en-US", std::string("abc"), std::string("abc")},
        {"en-US", std::string("12"), std::string("12")},
        {"en-US", AnalyticsEnum{"Main"}, std::string("Main")},
        {"en-US", true, std::string("True")},
        {"en-US", false, std::string("False")},
        {"en-US", engine::TimeSpan::FromSeconds(-5), std::string("-00:00:05")},
        {"en-US", engine::TimeSpan::FromSeconds(90), std::string("00:01:30")},
        {"de-DE", 0.5f, 0.5},
        {"de-DE", 1234.5, 1234.5},
    };
    for (const Case& c : cases) {
        // Set before the conversion, which works in the culture that is current at the time of the
        // call.
        CultureScope culture(c.culture);
        const auto converted = FirebaseAnalyticsNetwork::ConvertValue(c.value);
        ASSERT_TRUE(converted.has_value());
        // The cases lie next to each other in the vector, so the address difference is the index
        // of the failing one.
        EXPECT_EQ(*converted, c.expected) << "case " << (&c - cases.data());
    }
    // A null has no converted form. The empty result is what lets an event leave the parameter
    // out.
    EXPECT_FALSE(FirebaseAnalyticsNetwork::ConvertValue(std::monostate{}).has_value());
}

class FirebaseTests : public ::testing::Test {
protected:
    // The start is not awaited: the task is let go and three frames give it time to finish. A test
    // that needs the task's own outcome has to call StartAsync itself.
    void Start() {
        firebaseService.StartAsync(lifetime.Token()).Forget();
        t.world.Frames(3);
    }

    AnalyticsTestWorld t;
    // Declared before the service, which is constructed from it. The service looks at it during
    // the start, so a test may still change it until then.
    PlatformStandInsConfig standIns;
    FirebaseService firebaseService{standIns};
    engine::CancellationTokenSource lifetime;
};

TEST_F(FirebaseTests, TheServiceIsReadyWhenTheDependenciesAreAvailable) {
    FirebaseAnalyticsNetwork network(firebaseService, t.sdk, t.preferences);
    // Creating the network does not start the service, so the flag is still down here.
    EXPECT_FALSE(firebaseService.InitializationFinished());
    Start();
    EXPECT_TRUE(firebaseService.InitializationFinished());
    EXPECT_TRUE(firebaseService.Initialized());
    EXPECT_TRUE(t.sdk.AnalyticsCollectionEnabled());
    const auto lines = t.SdkLines();
    // The start itself writes one line, the login event, and nothing else.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("event":"login")"), std::string::npos);
}

// Finished and initialised are separate flags: with unavailable dependencies the start counts as
// finished but not as successful. LogEventWithNoParams then refuses with false and an error, while
// TrackEvent does not ask for the flag and still writes.
TEST_F(FirebaseTests, UnavailableDependenciesAreLoggedAndEventsWithoutParametersRefused) {
    standIns.DependencyStatus = StandInDependencyStatus::Unavailable;
    FirebaseAnalyticsNetwork network(firebaseService, t.sdk, t.preferences);
    LogCapture log;
    Start();
    EXPECT_TRUE(firebaseService.InitializationFinished());
    EXPECT_FALSE(firebaseService.Initialized());
    EXPECT_FALSE(t.sdk.AnalyticsCollectionEnabled());
    EXPECT_FALSE(network.LogEventWithNoParams("custom_first_open"));
    network.TrackEvent("still_sent", AnalyticsParameters{{"a", 1}});

    std::vector<std::string> errors;
    // Other log types are skipped, so the exact comparison below covers errors and their order.
    for (const auto& e : log.Entries())
        if (e.type == engine::LogType::Error) errors.push_back(e.message);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Could not resolve all Firebase dependencies: Unavailable",
                          "Could not track event custom_first_open: firebase app is not set up"}));
    const auto lines = t.SdkLines();
    // One line means that neither the login event nor the refused one was written.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("event":"still_sent","parameters":{"a":1)"), std::string::npos);
}

TEST_F(FirebaseTests, AThrowingDependencyCheckSetsNeitherFlag) {
    standIns.DependencyStatus = StandInDependencyStatus::Throws;
    // The task is kept, unlike in Start, because the exception ends up in it and IsFaulted is the
    // way to see that.
    engine::Task<void> start = firebaseService.StartAsync(lifetime.Token());
    t.world.Frames(3);
    EXPECT_TRUE(start.IsFaulted());
    // This differs from unavailable dependencies, where the start does finish. After a throw, code
    // that waits for this flag would go on waiting.
    EXPECT_FALSE(firebaseService.InitializationFinished());
    EXPECT_FALSE(firebaseService.Initialized());
}

TEST_F(FirebaseTests, NullParametersAreLoggedAndDroppedAndTheEventStillSent) {
    FirebaseAnalyticsNetwork network(firebaseService, t.sdk, t.preferences);
    LogCapture log;
    network.TrackEvent("ads", AnalyticsParameters{{"placement", std::string("Revive")},
                                                  {"fail_reason", std::monostate{}},
                                                  {"ad_time", engine::TimeSpan::FromSeconds(-2)}});
    // One error for the one null; the two other parameters pass without a message.
    ASSERT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_EQ(log.Entries().back().message, "[MY_DEBUG ]Analytics NULL param: fail_reason");
    const auto lines = t.SdkLines();
    ASSERT_EQ(lines.size(), 1u);
    // The closing brace belongs to the expected text, so nothing may follow ad_time, and
    // fail_reason must be gone without leaving an empty entry.
    EXPECT_NE(lines[0].find(R"("parameters":{"placement":"Revive","ad_time":"-00:00:02"})"),
              std::string::npos);
}

// The network keeps each key's converted parameters from event to event: events of one key that drop a
// null, change a value's kind or shorten write what a network meeting each of them first writes.
TEST_F(FirebaseTests, KeptConversionsWriteWhatAFirstConversionWrites) {
    // Long enough that a std::string usually stores it on the heap, so a kept entry has a buffer
    // that a later value could wrongly show through.
    const std::string longText = "RewardedVideoForReviveAtTheEnd";
    // Successive events of one key are chosen to disturb what was kept: "ads" gets a longer text,
    // a null in the middle, then a number where a text was and a text where a number was, and at
    // last its first form again. "wave" shrinks from two parameters to one.
    const std::vector<std::pair<std::string, AnalyticsParameters>> events{
        {"ads", {{"placement", longText}, {"ad_time", engine::TimeSpan::FromSeconds(2)}}},
        {"wave", {{"Wave", 3}, {"Mode", AnalyticsEnum{"MainChapterModeOfTheRun"}}}},
        {"ads", {{"placement", longText + "Again"}, {"fail_reason", std::monostate{}}, {"ad_time", 1.5}}},
        {"ads", {{"placement", 5}, {"ad_time", std::string("not a number at all, long")}}},
        {"wave", {{"Wave", 4}}},
        {"ads", {{"placement", longText}, {"ad_time", engine::TimeSpan::FromSeconds(2)}}},
    };
    // The time in front of the network name may differ between two otherwise equal lines, so it is
    // cut off. A line without that name is compared whole.
    const auto withoutTime = [](std::string line) {
        const std::size_t from = line.find(R"("network")");
        return from == std::string::npos ? line : line.substr(from);
    };
    FirebaseAnalyticsNetwork kept(firebaseService, t.sdk, t.preferences);
    for (const auto& [key, parameters] : events) kept.TrackEvent(key, parameters);
    for (const auto& [key, parameters] : events) {
        FirebaseAnalyticsNetwork first(firebaseService, t.sdk, t.preferences);
        first.TrackEvent(key, parameters);
    }
    const auto lines = t.SdkLines();
    ASSERT_EQ(lines.size(), 2 * events.size());
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(withoutTime(lines[i]), withoutTime(lines[events.size() + i])) << "event " << i;
    // The comparison alone would pass if both ways made the same mistake, so two lines are also
    // checked against fixed text: the changed kinds here, and below the Mode parameter that must
    // not linger.
    EXPECT_NE(lines[3].find(R"("placement":5.0,"ad_time":"not a number at all, long")"), std::string::npos)
        << lines[3];
    EXPECT_NE(lines[4].find(R"("parameters":{"Wave":4.0})"), std::string::npos) << lines[4];
}

TEST_F(FirebaseTests, TheYandexPurchaseGoesOutWithoutTheCommonParameters) {
    FirebaseAnalyticsNetwork network(firebaseService, t.sdk, t.preferences);
    network.TrackYandexPurchase("gems_1", Decimal(99.5), "order-7");
    const auto lines = t.SdkLines();
    ASSERT_EQ(lines.size(), 1u);
    // The text runs from the opening to the closing brace of the parameters, so any extra one
    // would break the match.
    EXPECT_NE(
        lines[0].find(
            R"("event":"yandex_payments","parameters":{"value":99.5,"currency":"RUB","item_id":"gems_1","transaction_id":"order-7"})"),
        std::string::npos);
}

// Preferences and SDK are shared through t, so a second provider in the same test acts as the next
// run of one installation.
class TenjinProviderTests : public ::testing::Test {
protected:
    AnalyticsTestWorld t;
    TenjinSettings settings;
    PlatformStandInsConfig standIns;
};

TEST_F(TenjinProviderTests, TheAttributionIsTakenInOnceAndTheSubscribersCalledOnce) {
    standIns.Attribution = {{"ad_network", "organic"}, {"advertising_id", "ad-1"}, {"campaign", "none"}};
    TenjinProvider provider(settings, standIns, t.preferences, t.sdk);
    int initialised = 0;
    // Both callbacks are registered before InitTenjin, and the second call of it must not reach
    // them again.
    provider.OnInitialized([&] { ++initialised; });
    std::vector<TenjinProvider::AttributionInfo> answers;
    provider.OnAttributionInfoRecieved([&](const auto& info) { answers.push_back(info); });
    provider.InitTenjin();
    provider.InitTenjin();

    EXPECT_EQ(initialised, 1);
    ASSERT_EQ(answers.size(), 1u);
    // The advertising identifier is taken out before the subscribers get the answer, and it is
    // missing from the written event below as well.
    EXPECT_FALSE(answers[0].contains("advertising_id"));
    EXPECT_TRUE(provider.IsAttributionInfoRecieved());
    // The default of -1 tells a value that was not written from a written 0, which stands for a
    // user who is not organic.
    EXPECT_EQ(t.preferences.Read<int>("OrganicUser", -1), 1);
    EXPECT_EQ(t.preferences.Read<int>("TenjinFirstOpenComplete", 0), 1);
    const auto lines = t.SdkLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(
        lines[0].find(
            R"("event":"TenjinAttributionInfo","parameters":{"ad_network":"organic","campaign":"none"})"),
        std::string::npos);
    EXPECT_NE(lines[1].find(R"("event":"OrganicUser","parameters":{"ad_network":"organic"})"),
              std::string::npos);

    // The next run of the installation asks no more.
    TenjinProvider next(settings, standIns, t.preferences, t.sdk);
    // The new object has no memory of the first, just the same preferences. The line count staying
    // at 2 shows that they are enough to stop a second report.
    next.InitTenjin();
    EXPECT_EQ(t.SdkLines().size(), 2u);
}

TEST_F(TenjinProviderTests, AnotherNetworkMarksTheUserAsNotOrganic) {
    standIns.Attribution = {{"ad_network", "unity"}};
    TenjinProvider provider(settings, standIns, t.preferences, t.sdk);
    provider.InitTenjin();
    EXPECT_EQ(t.preferences.Read<int>("OrganicUser", -1), 0);
    // The marking comes after the attribution event, so it is the last line.
    EXPECT_NE(t.SdkLines().back().find(R"("event":"NotOrganicUser")"), std::string::npos);
}

}  // namespace
}  // namespace game::test
