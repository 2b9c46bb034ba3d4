/*
 * Sends events through a real provider to two recording networks, typed Tenjin and Firebase, which
 * write into one shared call log. Tests either call TrackEvent directly or call Start and let the
 * test world run frames and seconds, then read what each network recorded. The session number, the
 * play time and the first-open marks are kept in the preferences of the test world, so a provider
 * built later in the same test goes on from what an earlier one stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "game/Services/Analytics/AnalyticsProviders/AndroidAnalyticsProvider.h"
#include "tests/game/Services/Analytics/Support/AnalyticsTestWorld.h"

namespace game::test {
namespace {

class AndroidAnalyticsProviderTests : public ::testing::Test {
protected:
    // Each call makes a new provider over the same networks and preferences, which is how a test
    // plays several sessions in a row. Tenjin is listed first, and the expected call orders depend
    // on that. The provider gets raw pointers to fixture members, so it must not outlive the test.
    std::unique_ptr<AndroidAnalyticsProvider> MakeProvider(AnalyticsPlatform platform = {}) {
        return std::make_unique<AndroidAnalyticsProvider>(
            std::vector<IAnalyticsNetwork*>{&tenjin, &firebase}, t.preferences,
            t.world.Engine().GetPlatform().GetDevice(), *t.pauseListener, platform);
    }
    // The parameter must be present, because the result of Find is dereferenced unchecked. A value
    // of another kind than int32 makes std::get throw, which fails the test.
    int Int(const RecordingNetwork::Event& event, std::string_view name) {
        return std::get<std::int32_t>(*event.Find(name));
    }

    AnalyticsTestWorld t;
    // Shared by both networks, so the order of calls between them can be seen. An entry is the
    // type number and the event key, such as "4:E". It is declared before the networks because
    // they take its address.
    std::vector<std::string> order;
    RecordingNetwork tenjin{AnalyticsNetworkType::Tenjin, &order};
    RecordingNetwork firebase{AnalyticsNetworkType::Firebase, &order};
};

TEST_F(AndroidAnalyticsProviderTests, TheMaskSelectsTheNetworksInRegistrationOrder) {
    struct Case {
        int mask;
        std::vector<std::string> reached;
    };
    // Tenjin has bit 4 and Firebase bit 16. Mask 20 has both, and so does 84 (64 + 16 + 4). Bits
    // without a registered network are ignored rather than refused: 64 reaches nobody, and 5 (4 +
    // 1) reaches Tenjin alone.
    const std::vector<Case> cases{
        {0, {}},  {4, {"4:E"}},          {16, {"16:E"}}, {20, {"4:E", "16:E"}},
        {64, {}}, {84, {"4:E", "16:E"}}, {5, {"4:E"}},
    };
    auto provider = MakeProvider();
    for (const Case& c : cases) {
        // One log serves all the cases; without this, mask 16 would still show the entry left by
        // mask 4.
        order.clear();
        provider->TrackEvent("E", {}, static_cast<AnalyticsNetworkType>(c.mask));
        EXPECT_EQ(order, c.reached) << "mask " << c.mask;
    }
}

TEST_F(AndroidAnalyticsProviderTests, TwoNetworksOfOneTypeAreRefused) {
    RecordingNetwork second{AnalyticsNetworkType::Tenjin};
    // The constructor itself must throw, so a doubled type is found before an event can be sent.
    EXPECT_THROW(AndroidAnalyticsProvider({&tenjin, &second}, t.preferences,
                                          t.world.Engine().GetPlatform().GetDevice(), *t.pauseListener),
                 engine::InvalidOperationException);
}

TEST_F(AndroidAnalyticsProviderTests, EventsCarryTheCommonParametersAndTheCallersMapStaysAsItWas) {
    auto provider = MakeProvider();
    AnalyticsParameters parameters{{"Level", 3}};
    const AnalyticsParameters longer{{"Chapter", 1}, {"Wave", 2}, {"Mode", AnalyticsEnum{"Main"}}};
    provider->TrackEvent("Once", parameters, AnalyticsNetworkType::Firebase);
    // The provider's event map is kept: a shorter event after a longer one carries only its own.
    provider->TrackEvent("Longer", longer, AnalyticsNetworkType::Firebase);
    // Same map as the first event, sent after a longer one: the result must be 1 + 2 = 3
    // parameters, with no Wave or Mode left over.
    provider->TrackEvent("Twice", parameters, AnalyticsNetworkType::Firebase);

    // The common parameters must not be added to the caller's own map.
    EXPECT_EQ(parameters.size(), 1u);
    ASSERT_EQ(firebase.events.size(), 3u);
    // Three parameters of the event plus SessionNumber and DeviceId.
    EXPECT_EQ(firebase.events[1].parameters.size(), 5u);
    const auto& event = firebase.events[2];
    ASSERT_EQ(event.parameters.size(), 3u);
    EXPECT_EQ(event.parameters[0].first, "Level");
    EXPECT_EQ(event.parameters[1].first, "SessionNumber");
    EXPECT_EQ(Int(event, "SessionNumber"), 1);
    EXPECT_EQ(std::get<std::string>(*event.Find("DeviceId")),
              t.world.Engine().GetPlatform().GetDevice().UniqueIdentifier());
}

// The map kept for a key serves each event of the key: one that changes its names, kinds or length
// still carries exactly its own parameters and the common ones, and another key's event meanwhile
// leaves it alone.
TEST_F(AndroidAnalyticsProviderTests, AKeysKeptMapCarriesEachEventsOwnParameters) {
    auto provider = MakeProvider();
    // With 36 characters the text does not fit the in-place buffer of the common std::string
    // implementations, so replacing a kept value also has to handle heap memory.
    const std::string longText = "a text longer than any kept in place";
    // Level goes from integer to text while Mode disappears, then everything goes, then Chapter
    // comes in ahead of Level. "Other" comes between the first two Wave events, to show that the
    // keys do not share a map.
    const std::vector<std::pair<std::string, AnalyticsParameters>> events{
        {"Wave", {{"Level", 3}, {"Mode", AnalyticsEnum{"Main"}}}},
        {"Other", {{"Level", longText}}},
        {"Wave", {{"Level", longText}}},
        {"Wave", {}},
        {"Wave", {{"Chapter", 2}, {"Level", 4}}},
    };
    for (const auto& [key, parameters] : events)
        provider->TrackEvent(key, parameters, AnalyticsNetworkType::Firebase);
    ASSERT_EQ(firebase.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& sent = firebase.events[i].parameters;
        const AnalyticsParameters& own = events[i].second;
        // The empty Wave event still carries the two common parameters. The assertion also keeps
        // the indexing below within bounds.
        ASSERT_EQ(sent.size(), own.size() + 2) << "event " << i;
        std::size_t j = 0;
        // The event's own parameters come first, in the iteration order of its map, so j walks the
        // sent list in step and ends on the first common parameter.
        for (const auto& [name, value] : own) {
            EXPECT_EQ(sent[j].first, name) << "event " << i;
            EXPECT_EQ(sent[j].second, value) << "event " << i;
            ++j;
        }
        EXPECT_EQ(sent[j].first, "SessionNumber") << "event " << i;
        EXPECT_EQ(sent[j + 1].first, "DeviceId") << "event " << i;
    }
}

TEST_F(AndroidAnalyticsProviderTests, ACallersOwnCommonParameterFailsBeforeAnyNetworkIsCalled) {
    auto provider = MakeProvider();
    for (std::string name : {"SessionNumber", "DeviceId"}) {
        AnalyticsParameters parameters{{name, 1}};
        EXPECT_THROW(provider->TrackEvent("E", parameters,
                                          AnalyticsNetworkType::Tenjin | AnalyticsNetworkType::Firebase),
                     engine::ArgumentException);
    }
    // The clash has to be found before sending begins; otherwise a network could already have the
    // event when the caller gets the exception.
    EXPECT_TRUE(order.empty());
}

TEST_F(AndroidAnalyticsProviderTests, ANetworkErrorReachesTheCallerAfterTheOtherNetworks) {
    auto provider = MakeProvider();
    // Tenjin is called first, so its exception would keep the event from Firebase if the provider
    // let it out at once.
    tenjin.throws = true;
    EXPECT_THROW(provider->TrackEvent("E", {}, AnalyticsNetworkType::Tenjin | AnalyticsNetworkType::Firebase),
                 std::runtime_error);
    EXPECT_EQ(firebase.events.size(), 1u);
}

TEST_F(AndroidAnalyticsProviderTests, EachSessionHasTheNextNumber) {
    EXPECT_EQ(MakeProvider()->SessionNumber(), 1);
    // The preference holds the number for the next session, not the current one: session 1 leaves
    // 2 behind, and session 2 leaves 3.
    EXPECT_EQ(t.preferences.Read<int>("SessionNumber", 0), 2);
    EXPECT_EQ(MakeProvider()->SessionNumber(), 2);
    EXPECT_EQ(t.preferences.Read<int>("SessionNumber", 0), 3);
}

TEST_F(AndroidAnalyticsProviderTests, PlayTimeIsReportedEveryUnscaledMinuteOnTopOfEarlierSessions) {
    t.preferences.Write("CumulativeTotalTime", 10);
    auto provider = MakeProvider();
    provider->Start();
    // At half scale, 2.5 unscaled seconds are 1.25 scaled ones, just past the start delay. The
    // scale is set through a static call, so it has to be put back to 1.
    engine::Time::SetTimeScale(0.5);
    t.world.Seconds(2.5);  // the tracker starts after one second of scaled time
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(tenjin.Named("PlayTime").empty());
    t.world.Seconds(3 * 60);

    const auto reports = tenjin.Named("PlayTime");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(Int(*reports[0], "Minutes"), 1);
    EXPECT_EQ(Int(*reports[2], "Minutes"), 3);
    // The 10 stored minutes plus the 3 reported here.
    EXPECT_EQ(Int(*reports[2], "CumulativeMinutes"), 13);
    EXPECT_NEAR(std::get<float>(*reports[2]->Find("Fps")), 60.0f, 0.1f);
    EXPECT_EQ(t.preferences.Read<int>("CumulativeTotalTime", 0), 13);
    // The provider counts the running minute as well (10 + 3 + 1), while the preference holds
    // finished minutes only.
    EXPECT_EQ(provider->CumulativeMinutes(), 14);  // the fourth minute is under way
}

TEST_F(AndroidAnalyticsProviderTests, PauseAndResumeAreReported) {
    auto provider = MakeProvider();
    provider->Start();
    // At normal scale 1.2 seconds are enough to pass the tracker's start delay of one second.
    t.world.Seconds(1.2);
    auto& application = t.world.Engine().GetPlatform().GetApplication();
    application.RaisePause(true);
    t.world.Frames(1);
    application.RaisePause(false);
    t.world.Frames(1);

    const auto pauses = tenjin.Named("GamePause");
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(Int(*pauses[0], "IsPause"), 1);
    EXPECT_EQ(Int(*pauses[1], "IsPause"), 0);
    EXPECT_EQ(Int(*pauses[1], "InBattlePause"), 0);
    // Pause events are addressed to Tenjin alone.
    EXPECT_TRUE(firebase.Named("GamePause").empty());
}

TEST_F(AndroidAnalyticsProviderTests, TheFirstOpenIsReportedOnceAndOnlyOnAndroidOrInTheEditor) {
    struct Case {
        AnalyticsPlatform platform;
        bool reported;
    };
    const std::vector<Case> cases{
        {{engine::RuntimePlatform::Linux, false}, false},
        {{engine::RuntimePlatform::IPhone, false}, false},
        {{engine::RuntimePlatform::Linux, true}, true},
        {{engine::RuntimePlatform::Android, false}, true},
    };
    for (const Case& c : cases) {
        // Each case must look like a fresh install, or the marks written by an earlier case would
        // suppress the report.
        t.store.DeleteAll();
        tenjin.events.clear();
        // The second run finds the marks of the first in the preferences and must not report
        // again.
        for (int run = 0; run < 2; ++run) {
            auto provider = MakeProvider(c.platform);
            provider->Start();
            t.world.Frames(1);
        }
        EXPECT_EQ(tenjin.Named("FirstOpen").size(), c.reported ? 1u : 0u);
        // A platform that does not report leaves no marks either.
        EXPECT_EQ(t.preferences.Exists("FirstTimeOpen"), c.reported);
        EXPECT_EQ(t.preferences.Exists("FirstStartTime"), c.reported);
    }
}

}  // namespace
}  // namespace game::test
