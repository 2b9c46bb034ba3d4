/*
 * Checks when the chest and evening notifications are due and how the manager schedules, moves,
 * drops and renews them. The time provider derives the due times from the chest queue, the clock
 * and the configuration, and the manager passes the result to a recording push provider after a
 * delay of game time. Tests therefore prepare configuration and queue first, start the manager,
 * run frames until a pass has scheduled something, and then read the recorded pushes. Chest times
 * and the clock are in UTC, while windows, silent periods and recorded fire times are local.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Guid.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Data/Notifications/MobileNotificationsConfig.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Services/Notifications/MobileNotificationManager.h"
#include "game/Services/Notifications/MobileNotificationsTimeProvider.h"
#include "game/Services/Notifications/Permission/IPushNotificationPermissionChecker.h"
#include "game/Services/Notifications/Sender/IPushProvider.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Utils/Support/FakeLocalizationManager.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Today (6 May 2024) at that local time of day, as UTC.
DateTime LocalToday(int hour, int minute = 0) {
    // Going through local time keeps the expectations right in whatever time zone the tests run.
    return DateTime(2024, 5, 6, hour, minute, 0, DateTimeKind::Local).ToUniversalTime();
}

SerializedTime At(int hour, int minute = 0) {
    // The value is in seconds since midnight: 18:30 becomes 18 * 3600 + 30 * 60 = 66600.
    return SerializedTime(hour * 3600 + minute * 60);
}

// Stands in for the platform. Reset empties the list as the platform would drop its pending
// notifications, so the list holds what was scheduled since the last reset, and the counter tells
// passes apart.
class RecordingPushProvider final : public IPushProvider {
public:
    struct Push {
        std::string id;
        std::string title;
        std::string description;
        DateTime fireTimeLocal;
    };
    void Reset() override {
        ++resets;
        scheduled.clear();
    }
    void SchedulePush(std::string_view pushId, std::string_view title, std::string_view description,
                      DateTime fireTime) override {
        scheduled.push_back({std::string(pushId), std::string(title), std::string(description), fireTime});
    }
    // The pointer is good only until the next push or reset changes the list.
    const Push* Find(std::string_view id) const {
        for (const Push& push : scheduled)
            if (push.id == id) return &push;
        return nullptr;
    }

    int resets = 0;
    std::vector<Push> scheduled;
};

// Returns the keys themselves as title and description, so a test can check which keys were asked
// for without a table of texts.
class KeyLocalization final : public FakeLocalizationManager {
public:
    KeyLocalization() : FakeLocalizationManager({}) {}
    std::pair<std::string, std::string> Localize(const ILocalizableItem& item) override {
        return {item.TitleLocalizationKey(), item.DescLocalizationKey()};
    }
    using FakeLocalizationManager::Localize;
};

// Keeps every listener it is given and removes none, so Raise must be called while the manager
// that registered is alive.
class ManualTrigger final : public IPushNotificationTrigger {
public:
    void OnRescheduleNotifications(std::function<void()> listener) override { listeners.push_back(listener); }
    void Raise() {
        for (const auto& listener : listeners) listener();
    }
    std::vector<std::function<void()>> listeners;
};

class MobileNotificationsTests : public ::testing::Test {
protected:
    // The clock stands at noon, before the evening window of 18:00 to 21:00 and outside the silent
    // period of 1:00 to 7:00, so by default neither notification is moved. The spacing between
    // notifications is 3600 seconds, one hour.
    MobileNotificationsTests() : time(LocalToday(12)), times(chests, time, config) {
        config.EveningPush._notification = {PushNotificationConfig{}};
        config.EveningPush._notification[0].Id = "evening";
        config.EveningPush._periodStart = At(18);
        config.EveningPush._periodEnd = At(21);
        config.MetaChestOpenedPush.Id = "chest";
        config.PushPerTime = SerializedTime(3600);
        config.SilentPeriodStart = At(1);
        config.SilentPeriodEnd = At(7);
    }
    void Queue(std::size_t slot, std::int64_t openTime) {
        auto& queue = chests.ChestsQueue();
        // Slots skipped while growing stay without a chest, which is how a test makes gaps in the
        // queue.
        if (queue.size() <= slot) queue.resize(slot + 1);
        queue[slot] = ChestState{engine::Guid::NewGuid(), openTime};
    }
    // The manager is created on request and not with the fixture, because a test has to set up the
    // configuration and the queue before it starts.
    MobileNotificationManager& StartManager() {
        manager.emplace(config, push, time, times, localization,
                        std::vector<IPushNotificationTrigger*>{&trigger});
        return *manager;
    }
    // Runs frames until a pass has scheduled something after `resetsBefore` resets.
    void RunPass(int resetsBefore) {
        // Both conditions are needed: the count shows that a new pass has begun, and the list,
        // emptied by the reset, shows that it has scheduled something. The wait gives up silently
        // after 300 frames, so callers must check the result themselves.
        for (int i = 0; i < 300 && !(push.resets > resetsBefore && !push.scheduled.empty()); ++i)
            world.Frames(1);
    }

    testing_support::HeadlessWorld world;
    meta_test_support::FakeTimeProvider time;
    MobileNotificationsConfig config;
    // The container owns the chest state that the two members below reach through it, so it is
    // declared before them. The manager is declared last and thus destroyed first, while all it
    // was given still exists.
    std::unique_ptr<engine::Container> chestsScope = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<IdleMetaChestsState>());
        return builder.Build();
    }();
    LazyState<IdleMetaChestsState> chestsState{*chestsScope};
    IdleChestsModule chests{chestsState};
    MobileNotificationsTimeProvider times;
    RecordingPushProvider push;
    KeyLocalization localization;
    ManualTrigger trigger;
    std::optional<MobileNotificationManager> manager;
};

TEST_F(MobileNotificationsTests, TheChestTimeIsTheEarliestOpeningStillAhead) {
    const std::int64_t now = time.Now.Ticks();
    const std::int64_t hour = TimeSpan::TicksPerHour;
    struct Case {
        const char* name;
        std::vector<std::optional<std::int64_t>> queue;
        std::optional<std::int64_t> expected;
    };
    // An opening time of -1 marks an unbought slot, and a chest that opens exactly now counts as
    // opened. In the last case the openings ahead are at 3, 1 and 2 hours, so 1 hour wins
    // regardless of slot order.
    const std::vector<Case> cases{
        {"empty", {}, std::nullopt},
        {"only unbought slots", {-1, -1}, std::nullopt},
        {"only opened chests", {now - hour, now}, std::nullopt},
        {"the earliest future one",
         {now + 3 * hour, std::nullopt, -1, now + hour, now - hour, now + 2 * hour},
         now + hour},
    };
    for (const Case& c : cases) {
        // Queue only grows the list, so chests of the previous case would remain without this.
        chests.ChestsQueue().clear();
        for (std::size_t i = 0; i < c.queue.size(); ++i)
            if (c.queue[i]) Queue(i, *c.queue[i]);
        const std::optional<DateTime> opensAt = times.TryGetChestOpenTime();
        // A mismatch has to stop the test here, because the optional is dereferenced below.
        ASSERT_EQ(opensAt.has_value(), c.expected.has_value()) << c.name;
        if (c.expected) {
            EXPECT_EQ(opensAt->Ticks(), *c.expected) << c.name;
            EXPECT_EQ(opensAt->Kind(), DateTimeKind::Utc) << c.name;
        }
    }
}

TEST_F(MobileNotificationsTests, TheEveningTimeFallsInTodaysWindowTheRestOfItOrTomorrows) {
    struct Case {
        const char* name;
        SerializedTime start, end;
        DateTime from, to;  // the result lies in [from, to)
        DateTime minuteBase;
    };
    // At noon the window from 14:00 to 16:00 is used whole, the one from 10:00 to 13:00 leaves
    // 12:00 to 13:00, and the one from 8:00 to 10:00 is over and moves to tomorrow. Minutes are
    // counted from the start of what is left.
    const std::vector<Case> cases{
        {"before the window", At(14), At(16), LocalToday(14), LocalToday(16), LocalToday(14)},
        {"inside the window", At(10), At(13), LocalToday(12), LocalToday(13), LocalToday(12)},
        {"after the window", At(8), At(10), LocalToday(8) + TimeSpan::FromDays(1),
         LocalToday(10) + TimeSpan::FromDays(1), LocalToday(8) + TimeSpan::FromDays(1)},
    };
    for (const Case& c : cases) {
        config.EveningPush._periodStart = c.start;
        config.EveningPush._periodEnd = c.end;
        // The time is drawn at random, so one draw could fall inside the bounds by luck; many
        // draws make a wrong range show.
        for (int draw = 0; draw < 40; ++draw) {
            const DateTime picked = times.GetEveningPushTime();
            EXPECT_GE(picked, c.from) << c.name;
            EXPECT_LT(picked, c.to) << c.name;
            EXPECT_EQ((picked - c.minuteBase).Ticks() % TimeSpan::TicksPerMinute, 0) << c.name;
        }
    }
}

TEST_F(MobileNotificationsTests, TheFirstPassResetsThePlatformAndSchedulesBothWithTheirTexts) {
    Queue(0, LocalToday(14).Ticks());
    Queue(1, LocalToday(15).Ticks());
    StartManager();
    world.Seconds(0.9);
    EXPECT_EQ(push.resets, 0);  // one second of game time first
    RunPass(1);
    ASSERT_EQ(push.scheduled.size(), 2u);
    const auto* chest = push.Find("chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->fireTimeLocal, LocalToday(14).ToLocalTime());
    EXPECT_EQ(chest->title, "MobileNotificationsConfig_chest_title");
    EXPECT_EQ(chest->description, "MobileNotificationsConfig_chest_desc");
    const auto* evening = push.Find("evening");
    ASSERT_NE(evening, nullptr);
    // The evening time is random, so only its window can be checked, not an exact time.
    EXPECT_GE(evening->fireTimeLocal, LocalToday(18).ToLocalTime());
    EXPECT_LT(evening->fireTimeLocal, LocalToday(21).ToLocalTime());
    // Of the two chests only the earlier one, at 14:00, is scheduled, and it is also the closest
    // finish time, given in UTC unlike the recorded push.
    EXPECT_EQ(manager->ClosestFinishTime(), LocalToday(14));
}

TEST_F(MobileNotificationsTests,
       AnEveningReminderTooCloseToTheChestGivesWayWithAWarningButNotAtTheSameInstant) {
    struct Case {
        const char* name;
        SerializedTime start, end;
        bool eveningScheduled;
    };
    // The chest opens at 18:30 and the spacing is one hour. An evening time from 18:40 to 18:50 is
    // at most 20 minutes later and is dropped. The window from 18:30 to 18:31 holds a single whole
    // minute, the chest's own, and that is allowed. From 20:00 on the gap is at least 90 minutes.
    const std::vector<Case> cases{
        {"within the spacing", At(18, 40), At(18, 50), false},
        {"at the same instant", At(18, 30), At(18, 31), true},
        {"further apart", At(20), At(20, 30), true},
    };
    for (const Case& c : cases) {
        config.EveningPush._periodStart = c.start;
        config.EveningPush._periodEnd = c.end;
        chests.ChestsQueue().clear();
        Queue(0, LocalToday(18, 30).Ticks());
        // The old manager goes before its push provider is replaced. The new provider starts again
        // at zero resets, so the same RunPass(1) works in each round.
        manager.reset();
        push = RecordingPushProvider{};
        // A fresh capture for each case keeps an earlier warning from counting in a later one.
        LogCapture log;
        StartManager();
        RunPass(1);
        // RunPass may stop as soon as the first push is recorded; two more frames let the second
        // one and the warning follow.
        world.Frames(2);
        EXPECT_NE(push.Find("chest"), nullptr) << c.name;
        EXPECT_EQ(push.Find("evening") != nullptr, c.eveningScheduled) << c.name;
        bool warned = false;
        for (const auto& entry : log.Entries())
            warned |= entry.message == "Push notifications: evening blocked by chest";
        EXPECT_EQ(warned, !c.eveningScheduled) << c.name;
    }
}

TEST_F(MobileNotificationsTests, ANotificationInTheSilentPeriodMovesToItsEnd) {
    // The chest's 14:00 lies inside this period, so both the push and the closest finish time must
    // show 15:00.
    config.SilentPeriodStart = At(13);
    config.SilentPeriodEnd = At(15);
    Queue(0, LocalToday(14).Ticks());
    StartManager();
    RunPass(1);
    const auto* chest = push.Find("chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->fireTimeLocal, LocalToday(15).ToLocalTime());
    EXPECT_EQ(manager->ClosestFinishTime(), LocalToday(15));
}

TEST_F(MobileNotificationsTests, TheSilentPeriodIsJudgedOnTheFireTimesDateAndANightPeriodEndsNextMorning) {
    const struct {
        const char* name;
        int start, end;
        int fireDay, fireHour;
        // Days count from today. A start after the end, as in 22 to 7, means the period crosses
        // midnight: 23:00 today moves to 7:00 tomorrow, and 3:00 tomorrow moves to 7:00 of that
        // same day. With 13 to 15, 14:00 tomorrow must move to 15:00 tomorrow, since 15:00 today
        // would be before the fire time.
        int movedDay, movedHour;  // -1: not moved
    } cases[] = {
        {"tomorrow inside a day period", 13, 15, 1, 14, 1, 15},
        {"tomorrow before a day period", 13, 15, 1, 12, -1, -1},
        {"late evening of a night period", 22, 7, 0, 23, 1, 7},
        {"early morning of a night period", 22, 7, 1, 3, 1, 7},
        {"outside a night period", 22, 7, 0, 20, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config.SilentPeriodStart = At(c.start);
        config.SilentPeriodEnd = At(c.end);
        // The pushes of the previous case must go, or RunPass could take them for new ones. The
        // reset counter runs on across the cases, which is why the wait below starts from its
        // current value.
        push.scheduled.clear();
        const DateTime fire = LocalToday(c.fireHour) + TimeSpan::FromDays(c.fireDay);
        Queue(0, fire.Ticks());
        manager.reset();
        StartManager();
        RunPass(push.resets);
        const auto* chest = push.Find("chest");
        ASSERT_NE(chest, nullptr);
        const DateTime expected =
            c.movedDay < 0 ? fire : LocalToday(c.movedHour) + TimeSpan::FromDays(c.movedDay);
        EXPECT_EQ(chest->fireTimeLocal, expected.ToLocalTime());
        EXPECT_GE(chest->fireTimeLocal, fire.ToLocalTime()) << "never before the fire time";
    }
}

TEST_F(MobileNotificationsTests, ATriggerReschedulesWithinAboutASecond) {
    Queue(0, LocalToday(14).Ticks());
    StartManager();
    RunPass(1);
    ASSERT_NE(push.Find("chest"), nullptr);
    const int resets = push.resets;

    // Changes the state behind the manager's back: the manager does not watch the queue, so the
    // old push stays until a trigger fires.
    chests.ChestsQueue()[0]->OpenTime = LocalToday(13).Ticks();  // a speed-up
    world.Seconds(3);
    EXPECT_EQ(push.resets, resets);  // nothing asked for a reschedule
    EXPECT_EQ(push.Find("chest")->fireTimeLocal, LocalToday(14).ToLocalTime());

    trigger.Raise();
    world.Seconds(1.2);
    // Exactly one more reset: a single trigger leads to a single new pass.
    EXPECT_EQ(push.resets, resets + 1);
    ASSERT_NE(push.Find("chest"), nullptr);
    EXPECT_EQ(push.Find("chest")->fireTimeLocal, LocalToday(13).ToLocalTime());
}

TEST_F(MobileNotificationsTests,
       TheEarliestNotificationAboutToFireWhileInGameIsDroppedAndTheRestRescheduled) {
    // The chest is 10 seconds ahead, far enough for the first pass to schedule it.
    Queue(0, (time.Now + TimeSpan::FromSeconds(10)).Ticks());
    StartManager();
    RunPass(1);
    ASSERT_NE(push.Find("chest"), nullptr);
    const int resets = push.resets;

    // Only 4 seconds are left after this step, which is inside the margin, so the chest is dropped
    // without being asked for by a trigger. The evening push survives because the reset is
    // followed by a new schedule.
    time.Now = time.Now + TimeSpan::FromSeconds(6);  // now + 5 s passes the chest's time
    world.Seconds(1.2);
    EXPECT_EQ(push.resets, resets + 1);
    EXPECT_EQ(push.Find("chest"), nullptr);
    EXPECT_NE(push.Find("evening"), nullptr);
}

// The check happens while the manager is being built, before any frame runs, and the message gives
// the full path of the setting so that the faulty entry can be found. An exception of another type
// would not be caught here and would fail the test.
TEST_F(MobileNotificationsTests, AnEveningGroupWithoutNotificationsIsRefusedByName) {
    config.EveningPush._notification.clear();
    try {
        StartManager();
        ADD_FAILURE() << "accepted";
    } catch (const engine::ArgumentException& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Data.MobileNotifications.MobileNotificationsConfig.EveningPush._notification must not be empty");
    }
}

}  // namespace
}  // namespace game::test
