/*
 * Drives the notification permission classes with preferences, a clock and a chest queue that the
 * tests control. A chest entering the queue switches the trigger on; ShouldRequestAccess weighs
 * that trigger against the stored count, the cooldown and the permission itself;
 * CountRequestPermissionAttempt uses the trigger up and stores the attempt. The cooldown follows
 * time.Now, which the tests move by hand, while prompts run on the world's frames. The editor
 * class grants after a timed prompt, whereas the phone classes wait for the platform's answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/MessageBroker.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Notifications/MobileNotificationsConfig.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionAndroid.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionEditor.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionIphone.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Utils/Support/LogCapture.h"
#include "tests/support/HeadlessWorld.h"

namespace game::test {
namespace {

class MobileNotificationPermissionTests : public ::testing::Test {
protected:
    // At most two attempts, 3600 seconds apart. The steps of 3599 + 1 seconds, one hour and five
    // hours in the tests are measured against these values.
    MobileNotificationPermissionTests() {
        config.RequestPermissionCountMax = 2;
        config.RequestPermissionCooldown = SerializedTime(3600);
    }
    // The returned temporary is built straight in the caller's variable, without a copy or move.
    // Objects made in one test share the fixture's preferences, clock and queue, so a second one
    // sees what the first stored.
    MobileNotificationPermissionEditor Make() {
        return MobileNotificationPermissionEditor(preferences, time, config, chestQueue);
    }

    testing_support::HeadlessWorld world;
    meta_test_support::FakePreferencesProvider preferences;
    meta_test_support::FakeTimeProvider time;
    MobileNotificationsConfig config;
    engine::MessageBroker<ChestQueueChanged> chestQueue;
};

TEST_F(MobileNotificationPermissionTests, OnlyAChestEnteringTheQueueActivatesTheTrigger) {
    auto permission = Make();
    chestQueue.Publish(ChestQueueChanged{});  // a chest left the queue
    EXPECT_FALSE(permission.TriggerActivated);
    ChestResourceData chest;
    // A chest without a state is not an entry; the trigger needs both, as the third event shows.
    chestQueue.Publish(ChestQueueChanged{&chest, std::nullopt, 0});
    EXPECT_FALSE(permission.TriggerActivated);
    chestQueue.Publish(ChestQueueChanged{&chest, ChestState{engine::Guid::NewGuid(), 10}, 2});
    EXPECT_TRUE(permission.TriggerActivated);
    EXPECT_TRUE(permission.ShouldRequestAccess());

    // Uses up the trigger set above, so the final check starts from false and can fail only if the
    // disposed object still receives the event.
    permission.CountRequestPermissionAttempt();
    permission.Dispose();
    time.Now = time.Now + engine::TimeSpan::FromDays(2);
    chestQueue.Publish(ChestQueueChanged{&chest, ChestState{engine::Guid::NewGuid(), 10}, 0});
    EXPECT_FALSE(permission.TriggerActivated);  // disposed: no longer listening
}

TEST_F(MobileNotificationPermissionTests, TheWindowNeedsANewChestTheCooldownAndACountBelowTheMaximum) {
    auto permission = Make();
    EXPECT_FALSE(permission.ShouldRequestAccess());  // no chest queued yet
    permission.OnChestEnteredQueue();
    EXPECT_TRUE(permission.ShouldRequestAccess());

    permission.CountRequestPermissionAttempt();
    EXPECT_EQ(preferences.Read<int>("PermissionRequestCount", 0), 1);
    EXPECT_FALSE(permission.ShouldRequestAccess());  // the trigger was used
    permission.OnChestEnteredQueue();
    EXPECT_FALSE(permission.ShouldRequestAccess());  // the cooldown runs
    // 3599 seconds are one short of the cooldown and the next step makes 3600: the request is
    // allowed at the exact end. The trigger set while the cooldown ran stays on, so no further
    // chest is needed.
    time.Now = time.Now + engine::TimeSpan::FromSeconds(3599);
    EXPECT_FALSE(permission.ShouldRequestAccess());
    time.Now = time.Now + engine::TimeSpan::FromSeconds(1);
    EXPECT_TRUE(permission.ShouldRequestAccess());

    // The second attempt brings the count to the maximum of 2. Five hours and a new chest meet the
    // other two conditions, so the count alone is left to refuse.
    permission.CountRequestPermissionAttempt();
    time.Now = time.Now + engine::TimeSpan::FromHours(5);
    permission.OnChestEnteredQueue();
    EXPECT_FALSE(permission.ShouldRequestAccess());  // the count reached its maximum
}

TEST_F(MobileNotificationPermissionTests, TheCountAndTheCooldownOutliveTheAppButTheTriggerDoesNot) {
    {
        // The inner scope destroys the first object before the next is built, so whatever carries
        // over has gone through the shared preferences.
        auto permission = Make();
        permission.OnChestEnteredQueue();
        permission.CountRequestPermissionAttempt();
    }
    auto next = Make();
    EXPECT_FALSE(next.TriggerActivated);
    next.OnChestEnteredQueue();
    EXPECT_FALSE(next.ShouldRequestAccess());
    time.Now = time.Now + engine::TimeSpan::FromHours(1);
    EXPECT_TRUE(next.ShouldRequestAccess());
}

TEST_F(MobileNotificationPermissionTests, AStoredCooldownThatIsNoDateMeansNoCooldownWithOneWarning) {
    preferences.Write("PermissionRequestCooldown", std::string("next tuesday"));
    // The capture has to exist before Make, because the stored text is read, and the warning
    // logged, during construction.
    LogCapture log;
    auto permission = Make();
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    permission.OnChestEnteredQueue();
    EXPECT_TRUE(permission.ShouldRequestAccess());
}

TEST_F(MobileNotificationPermissionTests, TheSimulatedPromptGrantsAfterFiveSecondsAndAsksForAReschedule) {
    auto permission = Make();
    int reschedules = 0;
    permission.OnRescheduleNotifications([&] { ++reschedules; });
    engine::Task<void> request = permission.RequestPermission();
    // 4.9 seconds stay below the prompt's five and the further 0.2 make 5.1, which checks both
    // sides of the limit without depending on an exact frame.
    world.Seconds(4.9);
    EXPECT_FALSE(request.IsCompleted());
    EXPECT_FALSE(permission.HasPermission());
    world.Seconds(0.2);
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_TRUE(permission.HasPermission());
    EXPECT_EQ(reschedules, 1);
    permission.OnChestEnteredQueue();
    EXPECT_FALSE(permission.ShouldRequestAccess());  // granted: never asked again
}

TEST_F(MobileNotificationPermissionTests, NegativePermissionSettingsAreRefusedByName) {
    struct Case {
        std::int32_t countMax;
        std::int32_t cooldown;
        std::string message;
    };
    // One setting is negative and the other positive in each case, so the message must name the
    // right one.
    const std::vector<Case> cases{
        {-1, 10,
         "Data.MobileNotifications.MobileNotificationsConfig.RequestPermissionCountMax must not be negative"},
        {1, -10,
         "Data.MobileNotifications.MobileNotificationsConfig.RequestPermissionCooldown must not be negative"},
    };
    for (const Case& c : cases) {
        MobileNotificationsConfig bad;
        bad.RequestPermissionCountMax = c.countMax;
        bad.RequestPermissionCooldown = SerializedTime(c.cooldown);
        try {
            bad.Validate();
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const engine::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The phones' permission, over the platform's stand-in: the player answers through it.
class PlatformPermissionTests : public MobileNotificationPermissionTests {
protected:
    // The raw pointer is taken before the move, because afterwards the unique_ptr is empty and the
    // platform owns the object. The tests use the pointer to play the player's part.
    PlatformPermissionTests() {
        auto stand = std::make_unique<engine::StandInLocalNotifications>();
        notifications = stand.get();
        world.Engine().GetPlatform().SetLocalNotifications(std::move(stand));
    }
    engine::StandInLocalNotifications* notifications = nullptr;
};

TEST_F(PlatformPermissionTests, TheRequestWaitsForTheAnswerAndOnlyAnAllowAsksForAReschedule) {
    using Status = engine::NotificationPermissionStatus;
    struct Case {
        Status answer;
        const char* logged;
        int reschedules;
    };
    const std::vector<Case> cases{
        {Status::Allowed, "NotificationPermissionStatus: Allowed", 1},
        {Status::Denied, "NotificationPermissionStatus: Denied", 0},
        {Status::DeniedDontAskAgain, "NotificationPermissionStatus: DeniedDontAskAgain", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // The notifications object is shared by the cases, so the previous answer is cleared
        // first; an earlier Allowed would fail the HasPermission check below. No attempt is
        // counted in this test, so neither the count nor the cooldown restricts a later case.
        notifications->SetPermissionStatus(Status::NotRequested);
        MobileNotificationPermissionAndroid permission(preferences, time, config, chestQueue,
                                                       world.Engine().GetPlatform());
        int reschedules = 0;
        permission.OnRescheduleNotifications([&] { ++reschedules; });
        EXPECT_FALSE(permission.HasPermission());
        LogCapture log;
        engine::Task<void> request = permission.RequestPermission();
        world.Frames(3);
        EXPECT_FALSE(request.IsCompleted()) << "the prompt is still up";
        notifications->AnswerRequests(c.answer);
        world.Frames(2);
        EXPECT_TRUE(request.IsCompleted());
        int logged = 0;
        for (const auto& entry : log.Entries()) logged += entry.message == c.logged ? 1 : 0;
        EXPECT_EQ(logged, 1);
        EXPECT_EQ(reschedules, c.reschedules);
        EXPECT_EQ(permission.HasPermission(), c.answer == Status::Allowed);
        // The new chest satisfies the trigger, leaving the permission to decide: even after
        // DeniedDontAskAgain, ShouldRequestAccess stays true.
        permission.OnChestEnteredQueue();
        EXPECT_EQ(permission.ShouldRequestAccess(), c.answer != Status::Allowed);
    }
}

TEST_F(PlatformPermissionTests, TheIphonePermissionFollowsThePlatformAsAndroidsDoes) {
    MobileNotificationPermissionIphone permission(preferences, time, config, chestQueue,
                                                  world.Engine().GetPlatform());
    int reschedules = 0;
    permission.OnRescheduleNotifications([&] { ++reschedules; });
    // Set before the request, so it is answered without AnswerRequests and one frame is enough to
    // finish.
    notifications->SetAutomaticAnswer(engine::NotificationPermissionStatus::Allowed);
    engine::Task<void> request = permission.RequestPermission();
    world.Frames(1);
    EXPECT_TRUE(request.IsCompleted());
    EXPECT_TRUE(permission.HasPermission());
    EXPECT_EQ(reschedules, 1);
}

}  // namespace
}  // namespace game::test
