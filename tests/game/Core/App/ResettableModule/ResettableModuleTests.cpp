/*
 * Checks that daily modules are reset once when the clock passes a UTC midnight and weekly ones
 * once when it passes into a Monday. Build() wires the module to fakes, and TickAt() moves the
 * clock, ticks and returns the shared log, in which resets and published events appear in the
 * order they happened. The clock is set before Build(), because a new record takes its first day
 * and week from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Core/App/ResettableModule/ResettableModule.h"
#include "game/Core/App/ResettableModule/ResettableModuleInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "tests/game/Core/App/Meta/Support/MetaTestContext.h"

using namespace meta_test_support;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace resettable_module_tests {

class RecordingResettable : public game::IDailyResettable, public game::IWeeklyResettable {
public:
    RecordingResettable(std::string name, std::vector<std::string>& log, bool throws = false)
        : _name(std::move(name)), _log(log), _throws(throws) {}
    void Reset() override {
        // Logged before the throw, so a failing module still shows that it was called.
        _log.push_back(_name);
        if (_throws) throw engine::InvalidOperationException(_name + " cannot reset");
    }

private:
    std::string _name;
    // Refers to the caller's list, which must outlive this object.
    std::vector<std::string>& _log;
    bool _throws;
};

class OnlyDaily : public game::IDailyResettable {
public:
    void Reset() override {}
};
class OnlyWeekly : public game::IWeeklyResettable {
public:
    void Reset() override {}
};
// Has neither a daily nor a weekly schedule, for the case where no time until reset can be given.
class Neither : public game::IResettable {
public:
    void Reset() override {}
};

DateTime UtcAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

}  // namespace resettable_module_tests

using namespace resettable_module_tests;

// The reset module in a scope of its own, over the given daily and weekly modules, with the clock of
// the test and brokers that record what is published.
class ResettableModuleTests : public ::testing::Test {
protected:
    // Meant to be called once per test: it appends to `daily` and `subscriptions`, so a second
    // call would double the entries in the log.
    void Build(bool failingFirst = false) {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(meta.Migrator());
        builder.RegisterInstance(meta.Serializer()).As<game::StatesSerializer>();
        builder.RegisterInstance(meta.Saves());
        builder.RegisterInstance(meta.Clock()).As<game::ITimeProvider>();
        builder.RegisterInstance(dayBroker).As<engine::IPublisher<game::DayResetEvent>>();
        builder.RegisterInstance(weekBroker).As<engine::IPublisher<game::WeekResetEvent>>();
        daily.push_back(std::make_unique<RecordingResettable>("first daily", log, failingFirst));
        daily.push_back(std::make_unique<RecordingResettable>("second daily", log));
        // The tests expect the resets in this order of registration. The container gets
        // references, so `daily` has to keep the objects alive.
        for (auto& resettable : daily) builder.RegisterInstance(*resettable).As<game::IDailyResettable>();
        weekly = std::make_unique<RecordingResettable>("weekly", log);
        builder.RegisterInstance(*weekly).As<game::IWeeklyResettable>();
        game::ResettableModuleInstaller::InstallResettableModule(
            game::FeatureRows(game::FeatureRows::List::MetaModules, builder));
        scope = builder.Build();
        // Events go into the same list as the resets, which shows that an event follows the
        // modules of its pass.
        subscriptions.push_back(
            dayBroker.Subscribe([this](const game::DayResetEvent&) { log.push_back("DayResetEvent"); }));
        subscriptions.push_back(
            weekBroker.Subscribe([this](const game::WeekResetEvent&) { log.push_back("WeekResetEvent"); }));
        module = &scope->Resolve<game::ResettableModule>();
    }

    game::ResettableModuleState& Record() { return module->State(); }

    std::vector<std::string> TickAt(DateTime now) {
        // Cleared first, so the result holds this tick alone. The clock stays at `now` afterwards.
        log.clear();
        meta.Clock().Now = now;
        module->Tick();
        return log;
    }

    // The save store is given this one type name instead of the default ones.
    MetaTestContext meta{{std::string(game::ResettableModuleState::TypeName)}};
    engine::MessageBroker<game::DayResetEvent> dayBroker;
    engine::MessageBroker<game::WeekResetEvent> weekBroker;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::unique_ptr<RecordingResettable>> daily;
    std::unique_ptr<RecordingResettable> weekly;
    std::vector<std::string> log;
    // Declared after the modules, brokers and log it works with, so it is destroyed before them.
    std::unique_ptr<engine::Container> scope;
    game::ResettableModule* module = nullptr;
};

TEST_F(ResettableModuleTests, ANewInstallationResetsNothingUntilTheNextMidnight) {
    meta.Clock().Now = UtcAt(2024, 5, 7, 15, 0, 0);
    Build();
    EXPECT_EQ(Record().lastResetDay, UtcAt(2024, 5, 7));
    // 7 May 2024 is a Tuesday, so its week began on Monday the 6th.
    EXPECT_EQ(Record().lastResetWeek, UtcAt(2024, 5, 6));
    EXPECT_TRUE(Record().IsChanged());
    EXPECT_TRUE(TickAt(UtcAt(2024, 5, 7, 15, 0, 0)).empty());
    // A second has 10,000,000 ticks, so this is the last tick before midnight.
    EXPECT_TRUE(TickAt(UtcAt(2024, 5, 7, 23, 59, 59).AddTicks(9'999'999)).empty());
    // The 8th is a Wednesday of the same week, so no weekly entry appears.
    EXPECT_EQ(TickAt(UtcAt(2024, 5, 8)),
              (std::vector<std::string>{"first daily", "second daily", "DayResetEvent"}));
    EXPECT_TRUE(TickAt(UtcAt(2024, 5, 8, 0, 0, 1)).empty());
}

TEST_F(ResettableModuleTests, AWeekStartsAtMidnightBetweenSundayAndMonday) {
    const DateTime lastTenthOfSunday = UtcAt(2024, 5, 12, 23, 59, 59).AddTicks(9'000'000);
    meta.Clock().Now = lastTenthOfSunday;
    Build();
    // A Sunday still belongs to the week that began six days before.
    EXPECT_EQ(Record().lastResetWeek, UtcAt(2024, 5, 6));
    EXPECT_TRUE(TickAt(lastTenthOfSunday).empty());
    // On a Monday the daily pass runs first.
    EXPECT_EQ(TickAt(lastTenthOfSunday + TimeSpan::FromMilliseconds(100)),
              (std::vector<std::string>{"first daily", "second daily", "DayResetEvent", "weekly",
                                        "WeekResetEvent"}));
    EXPECT_EQ(Record().lastResetDay, UtcAt(2024, 5, 13));
    EXPECT_EQ(Record().lastResetWeek, UtcAt(2024, 5, 13));
}

TEST_F(ResettableModuleTests, AfterTenDaysAwayEachPassRunsOnce) {
    meta.Clock().Now = UtcAt(2024, 5, 8, 9, 0, 0);
    Build();
    // Clears the mark that a new record carries, so that the check below shows the mark set by the
    // tick.
    Record().AcceptChanges();
    // From the 8th to the 18th ten midnights and one Monday, the 13th, have passed; missed days
    // are not made up one by one.
    EXPECT_EQ(TickAt(UtcAt(2024, 5, 18, 10, 0, 0)),
              (std::vector<std::string>{"first daily", "second daily", "DayResetEvent", "weekly",
                                        "WeekResetEvent"}));
    EXPECT_TRUE(Record().IsChanged());
    EXPECT_EQ(Record().lastResetDay, UtcAt(2024, 5, 18));
    // The week is recorded by its Monday, not by the day of the tick.
    EXPECT_EQ(Record().lastResetWeek, UtcAt(2024, 5, 13));
    EXPECT_TRUE(TickAt(UtcAt(2024, 5, 18, 10, 0, 1)).empty());
}

TEST_F(ResettableModuleTests, AFailingResetIsLoggedAndTheOthersStillResetOncePerDay) {
    meta.Clock().Now = UtcAt(2024, 5, 8, 9, 0, 0);
    Build(true);
    std::vector<std::string> errors;
    auto id = engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
        if (type == engine::LogType::Exception) errors.emplace_back(message);
    });
    // "first daily" throws, yet the second module is reset and the event still goes out.
    EXPECT_EQ(TickAt(UtcAt(2024, 5, 9, 0, 0, 0)),
              (std::vector<std::string>{"first daily", "second daily", "DayResetEvent"}));
    engine::Log::Unsubscribe(id);
    EXPECT_EQ(errors, (std::vector<std::string>{"first daily cannot reset"}));
    EXPECT_EQ(Record().lastResetDay, UtcAt(2024, 5, 9));
    // The day is recorded: the failing module is not reset again at every tick.
    EXPECT_TRUE(TickAt(UtcAt(2024, 5, 9, 0, 0, 1)).empty());
}

TEST_F(ResettableModuleTests, AClockThatGoesBackRunsNoResetUntilItPassesTheRecordedDayAgain) {
    meta.Clock().Now = UtcAt(2024, 5, 8, 9, 0, 0);
    Build();
    EXPECT_TRUE(TickAt(UtcAt(2024, 5, 6, 9, 0, 0)).empty());
    // Back on the 8th nothing runs, because the tick on the 6th did not move the recorded day
    // back. With 6 May recorded, this tick would have reset the modules.
    EXPECT_TRUE(TickAt(UtcAt(2024, 5, 8, 23, 0, 0)).empty());
    EXPECT_EQ(TickAt(UtcAt(2024, 5, 9)),
              (std::vector<std::string>{"first daily", "second daily", "DayResetEvent"}));
}

TEST_F(ResettableModuleTests, TheTimeUntilResetCountsFromTheRecordedDayOrWeek) {
    meta.Clock().Now = UtcAt(2024, 5, 11, 10, 0, 0);  // a Saturday
    Build();
    OnlyDaily onlyDaily;
    OnlyWeekly onlyWeekly;
    RecordingResettable both("both", log);
    meta.Clock().Now = UtcAt(2024, 5, 11, 18, 0, 0);
    // The recorded day is the 11th, so the next reset is at midnight on the 12th, 6 hours after
    // 18:00.
    EXPECT_EQ(module->GetTimeUntilReset(onlyDaily), TimeSpan::FromHours(6));
    // The recorded week began on the 6th, so the next starts on the 13th: 6 hours to midnight plus
    // the 24 of Sunday.
    EXPECT_EQ(module->GetTimeUntilReset(onlyWeekly), TimeSpan::FromHours(30));
    // A module of both kinds gets the daily time, the nearer of the two.
    EXPECT_EQ(module->GetTimeUntilReset(both), TimeSpan::FromHours(6));
    // The tick records the 12th; without it the daily time would still count from the 11th.
    TickAt(UtcAt(2024, 5, 12, 18, 0, 0));  // Sunday
    EXPECT_EQ(module->GetTimeUntilReset(onlyDaily), TimeSpan::FromHours(6));
    EXPECT_EQ(module->GetTimeUntilReset(onlyWeekly), TimeSpan::FromHours(6));
    // Midnight has passed, the tick has not come yet.
    meta.Clock().Now = UtcAt(2024, 5, 13, 0, 0, 1);
    // The recorded day is still the 12th, so its end lies one second back and the time left is not
    // positive.
    EXPECT_LE(module->GetTimeUntilReset(onlyDaily), TimeSpan());
    EXPECT_LE(module->GetTimeUntilReset(onlyWeekly), TimeSpan());
    Neither neither;
    EXPECT_THROW(module->GetTimeUntilReset(neither), engine::ArgumentOutOfRangeException);
}

TEST_F(ResettableModuleTests, TheRecordedDaysAreSavedAndReadBack) {
    meta.Clock().Now = UtcAt(2024, 5, 8, 9, 0, 0);
    Build();
    TickAt(UtcAt(2024, 5, 14, 8, 0, 0));
    auto& provider = scope->Resolve<game::StateProvider<game::ResettableModuleState>>();
    ASSERT_TRUE(meta.Saves().Save({&provider}, 1).GetResult());
    // The tick on Tuesday the 14th recorded that day and the Monday before it.
    EXPECT_EQ(meta.ReadSaveText(game::ResettableModuleState::TypeName),
              R"({"lastResetDay":"2024-05-14T00:00:00Z","lastResetWeek":"2024-05-13T00:00:00Z"})");
    game::ResettableModuleStateBuilder again(meta.Migrator(), meta.Serializer(), meta.Saves(), meta.Clock());
    EXPECT_EQ(again.State().lastResetDay, UtcAt(2024, 5, 14));
    // The clock still stands on the 14th, so a newly made record would hold the same days. Being
    // unchanged is what shows that this one was read from the file.
    EXPECT_FALSE(again.State().IsChanged());
}
