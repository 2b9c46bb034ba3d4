/*
 * Checks how the phone schedulers hand notifications to the platform and how an opened
 * notification comes back as an analytics event. Reset cancels what is scheduled and leaves one
 * channel registered; SchedulePush then asks the permission and passes on a notification whose
 * intent data starts with the push id. When the app starts or resumes from a notification, the
 * Android provider cuts the id out of that data and reports it. The last test builds the same
 * parts through the installer, for one target platform after another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Notifications/MobileNotificationsConfig.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Services/Notifications/Permission/IPushNotificationPermissionChecker.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionAndroid.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionEditor.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionIphone.h"
#include "game/Services/Notifications/PushNotificationsInstaller.h"
#include "game/Services/Notifications/Sender/PushProviderAndroid.h"
#include "game/Services/Notifications/Sender/PushProviderEditor.h"
#include "game/Services/Notifications/Sender/PushProviderIphone.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

// The tests flip granted after a provider is built and expect the next SchedulePush to follow it,
// so the provider must refer to this object and not keep an earlier answer. The remaining methods
// are inert, as scheduling needs none of them.
struct SchedulingPermission final : IPushNotificationPermissionChecker {
    bool HasPermission() const override { return granted; }
    bool ShouldRequestAccess() const override { return false; }
    void CountRequestPermissionAttempt() override {}
    engine::Task<void> RequestPermission() override { return engine::CompletedTask(); }
    bool granted = true;
};

// Every event with its text parameters.
struct PushClickAnalytics final : IAnalyticsProvider {
    // Key and texts are copied into strings of their own, because a string_view is valid only as
    // long as the caller's text, and the events are read after the call.
    void TrackEvent(std::string_view key, const AnalyticsParameters& parameters,
                    AnalyticsNetworkType networks) override {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const auto& [name, value] : parameters) {
            // For a value of another type get_if gives null and the parameter is left out, so a
            // comparison of texts does not reveal extra parameters that are not strings.
            if (const auto* text = std::get_if<std::string>(&value)) texts.emplace_back(name, *text);
        }
        events.push_back({std::string(key), std::move(texts), networks});
    }
    void SetParam(std::string_view, std::string_view, AnalyticsNetworkType) override {}

    struct Event {
        std::string key;
        std::vector<std::pair<std::string, std::string>> texts;
        AnalyticsNetworkType networks;
    };
    std::vector<Event> events;
};

class PushProviderAndroidTests : public ::testing::Test {
protected:
    // The pointer is read before the move hands ownership to the platform. The replacement is done
    // in the fixture's constructor, so it is in place before a test builds a provider.
    PushProviderAndroidTests() {
        auto stand = std::make_unique<engine::StandInLocalNotifications>();
        notifications = stand.get();
        platform().SetLocalNotifications(std::move(stand));
    }
    engine::Platform& platform() { return world.Engine().GetPlatform(); }
    // A pause followed by its end is what makes the provider look for an opened notification. The
    // frame afterwards lets work put off until then finish before the checks.
    void Resume() {
        platform().GetApplication().RaisePause(true);
        platform().GetApplication().RaisePause(false);
        world.Frames(1);
    }

    // Declared first and therefore destroyed last, so the platform and its notifications outlive
    // the other members.
    testing_support::HeadlessWorld world;
    engine::StandInLocalNotifications* notifications = nullptr;
    SchedulingPermission permission;
    PushClickAnalytics analytics;
    // The Local kind matters for the log line, where ToUniversalTime converts this time to UTC.
    const engine::DateTime fireTime{2024, 5, 6, 21, 30, 0, engine::DateTimeKind::Local};
};

TEST_F(PushProviderAndroidTests, AResetCancelsEverythingAndRegistersTheProductsChannel) {
    PushProviderAndroid provider(platform(), analytics, permission);
    // Capturing starts before the first Reset, so that its line is the first entry, as the last
    // check expects.
    LogCapture log;
    provider.Reset();
    // Gives the second Reset something to cancel; with an empty list the check after it would
    // prove nothing.
    provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
    ASSERT_EQ(notifications->ScheduledNotifications().size(), 1u);
    provider.Reset();
    EXPECT_TRUE(notifications->ScheduledNotifications().empty());
    const std::string product = platform().GetApplication().ProductName();
    ASSERT_EQ(notifications->Channels().size(), 1u) << "registered again, not twice";
    EXPECT_EQ(notifications->Channels()[0],
              (engine::NotificationChannel{product, product, product + " Notifications",
                                           engine::NotificationImportance::High}));
    EXPECT_EQ(log.Entries().front().message, "[PUSH | Cleared ]");
}

TEST_F(PushProviderAndroidTests, ANotificationReachesThePlatformOnlyWithThePermission) {
    PushProviderAndroid provider(platform(), analytics, permission);
    provider.Reset();
    permission.granted = false;
    // Capturing starts after Reset has logged its own line, so the refusal is the single entry.
    LogCapture log;
    provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
    EXPECT_TRUE(notifications->ScheduledNotifications().empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "[PUSH | Could not schedule push Chest: permission not granted");
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Warning);

    permission.granted = true;
    provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
    ASSERT_EQ(notifications->ScheduledNotifications().size(), 1u);
    const auto& sent = notifications->ScheduledNotifications()[0];
    EXPECT_EQ(sent.channelId, platform().GetApplication().ProductName());
    EXPECT_EQ(sent.notification.title, "Your chest");
    EXPECT_EQ(sent.notification.text, "It is open");
    EXPECT_EQ(sent.notification.smallIcon, "notification_small_icon");
    EXPECT_EQ(sent.notification.largeIcon, "") << "the platform's default large icon";
    EXPECT_EQ(sent.notification.fireTime, fireTime);
    // The part before the separator is what the provider later reports as PushId, so a change of
    // this format must be made on the reading side too.
    EXPECT_EQ(sent.notification.intentData, "Chest&" + fireTime.ToString());
    // The expected text is computed from fireTime because the UTC part depends on the time zone of
    // the machine.
    EXPECT_EQ(log.Entries().back().message, "[PUSH | Scheduled to " + fireTime.ToUniversalTime().ToString() +
                                                " (UTC) or " + fireTime.ToString() +
                                                " (LOCAL)]: Your chest: It is open");
}

TEST_F(PushProviderAndroidTests, OpeningTheAppFromANotificationIsReportedOncePerNotification) {
    PushProviderAndroid provider(platform(), analytics, permission);
    provider.Reset();
    provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
    provider.SchedulePush("Evening", "Come back", "The arena waits", fireTime.AddHours(1));
    // The platform assigns the ids, so they are read back by position: the list keeps the order of
    // scheduling.
    const std::int32_t chest = notifications->ScheduledNotifications()[0].id;
    const std::int32_t evening = notifications->ScheduledNotifications()[1].id;

    Resume();
    EXPECT_TRUE(analytics.events.empty()) << "opened from the launcher";
    notifications->OpenFromNotification(chest);
    // The first Resume reports the chest and the second brings no new notification, so it must add
    // nothing. With the evening one, three resumes give two events.
    Resume();
    Resume();
    notifications->OpenFromNotification(evening);
    Resume();
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].key, "PushNotificationOpened");
    EXPECT_EQ(analytics.events[0].texts,
              (std::vector<std::pair<std::string, std::string>>{{"PushId", "Chest"}}));
    EXPECT_EQ(analytics.events[0].networks, AnalyticsNetworkType::Firebase);
    EXPECT_EQ(analytics.events[1].texts,
              (std::vector<std::pair<std::string, std::string>>{{"PushId", "Evening"}}));
    // This is the platform's number for the notification, not the text id "Evening" sent to
    // analytics.
    EXPECT_EQ(provider.LastOpenedPushId(), evening);
}

TEST_F(PushProviderAndroidTests, AStartFromANotificationIsReportedAndForeignIntentsAreNot) {
    // Set before the provider exists, so its constructor has to pick it up without a resume. From
    // "Chest&5/6/2024 9:30:00 PM" the push id is "Chest".
    notifications->SetOpenedNotification(engine::OpenedNotification{7, "Chest&5/6/2024 9:30:00 PM"});
    {
        PushProviderAndroid provider(platform(), analytics, permission);
        ASSERT_EQ(analytics.events.size(), 1u) << "the start itself";
        // The ids 8 and 9 are new, so these notifications cannot be skipped as repeats. They are
        // refused for their data: one has no separator, the other has nothing before it.
        notifications->SetOpenedNotification(engine::OpenedNotification{8, "no separator"});
        Resume();
        notifications->SetOpenedNotification(engine::OpenedNotification{9, "&no id"});
        Resume();
        EXPECT_EQ(analytics.events.size(), 1u);
    }
    // The destroyed provider no longer listens to resumes.
    notifications->SetOpenedNotification(engine::OpenedNotification{10, "Evening&x"});
    Resume();
    EXPECT_EQ(analytics.events.size(), 1u);
}

TEST_F(PushProviderAndroidTests, TheIphoneSchedulerFilesUnderOneChannelFromItsStart) {
    PushProviderIphone provider(platform(), analytics, permission);
    // No Reset comes first, unlike in the Android tests: construction alone must leave this
    // provider ready to schedule. The later Reset cancels the notification but must neither lose
    // the channel nor add a second one.
    provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
    ASSERT_EQ(notifications->ScheduledNotifications().size(), 1u);
    provider.Reset();
    EXPECT_TRUE(notifications->ScheduledNotifications().empty());
    provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
    EXPECT_EQ(notifications->ScheduledNotifications().size(), 1u);
    EXPECT_EQ(notifications->Channels().size(), 1u);
}

// Each platform gets its own scheduler and permission, and they work together.
TEST_F(PushProviderAndroidTests, EachPlatformRegistersItsOwnSchedulerAndPermission) {
    meta_test_support::FakePreferencesProvider preferences;
    meta_test_support::FakeTimeProvider time;
    MobileNotificationsConfig config;
    engine::MessageBroker<ChestQueueChanged> chestQueue;
    // The target is passed in and not taken from the running system, so the three choices can be
    // checked on one machine. Linux gets the editor classes.
    for (const engine::RuntimePlatform target :
         {engine::RuntimePlatform::Android, engine::RuntimePlatform::IPhone,
          engine::RuntimePlatform::Linux}) {
        SCOPED_TRACE(static_cast<int>(target));
        engine::ContainerBuilder builder;
        builder.RegisterInstance(platform());
        builder.RegisterInstance(platform().GetApplication());
        // The casts make the static type of the argument the interface that the services ask for,
        // not the concrete type of the fake.
        builder.RegisterInstance(static_cast<IAnalyticsProvider&>(analytics));
        builder.RegisterInstance(static_cast<IPreferencesProvider&>(preferences));
        builder.RegisterInstance(static_cast<ITimeProvider&>(time));
        builder.RegisterInstance(config);
        builder.RegisterInstance(static_cast<engine::ISubscriber<ChestQueueChanged>&>(chestQueue));
        PushNotificationsInstaller::RegisterPlatformBackend(builder, target);
        std::unique_ptr<engine::Container> container = builder.Build();
        // These references are used within one turn of the loop only, since the container is
        // destroyed at its end.
        IPushProvider& provider = container->Resolve<IPushProvider>();
        IPushNotificationPermissionChecker& checker =
            container->Resolve<IPushNotificationPermissionChecker>();
        switch (target) {
            case engine::RuntimePlatform::Android:
                // A dynamic_cast of a pointer gives null for the wrong class, so a mismatch is a
                // failed check and not an exception.
                EXPECT_NE(dynamic_cast<PushProviderAndroid*>(&provider), nullptr);
                EXPECT_NE(dynamic_cast<MobileNotificationPermissionAndroid*>(&checker), nullptr);
                break;
            case engine::RuntimePlatform::IPhone:
                EXPECT_NE(dynamic_cast<PushProviderIphone*>(&provider), nullptr);
                EXPECT_NE(dynamic_cast<MobileNotificationPermissionIphone*>(&checker), nullptr);
                break;
            case engine::RuntimePlatform::Linux:
                EXPECT_NE(dynamic_cast<PushProviderEditor*>(&provider), nullptr);
                EXPECT_NE(dynamic_cast<MobileNotificationPermissionEditor*>(&checker), nullptr);
                break;
        }
        // The editor scheduler records to a file, so the platform's list would say nothing about
        // it.
        if (target == engine::RuntimePlatform::Linux) continue;
        // The phone's permission gates its scheduler.
        notifications->CancelAll();
        notifications->SetPermissionStatus(engine::NotificationPermissionStatus::Denied);
        provider.Reset();
        provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
        EXPECT_TRUE(notifications->ScheduledNotifications().empty());
        notifications->SetPermissionStatus(engine::NotificationPermissionStatus::Allowed);
        // The provider is the same and was not reset again, so the new status must be read at the
        // moment of scheduling.
        provider.SchedulePush("Chest", "Your chest", "It is open", fireTime);
        EXPECT_EQ(notifications->ScheduledNotifications().size(), 1u);
    }
}

}  // namespace
}  // namespace game::test
