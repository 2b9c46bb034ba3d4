#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Exceptions.h"
#include "engine/platform/LocalNotifications.h"

namespace engine {
namespace {

using Status = NotificationPermissionStatus;

TEST(LocalNotificationsTests, TheStandInRefusesANotificationForAChannelNotRegistered) {
    StandInLocalNotifications notifications;
    LocalNotification notification;
    notification.title = "Ready";
    EXPECT_THROW(notifications.Send(notification, "game"), InvalidOperationException);
    notifications.RegisterChannel({"game", "game", "game Notifications", NotificationImportance::High});
    const std::int32_t first = notifications.Send(notification, "game");
    const std::int32_t second = notifications.Send(notification, "game");
    // Equal notifications still get separate ids, so each can be addressed on its own.
    EXPECT_NE(first, second);
    notifications.CancelAll();
    EXPECT_TRUE(notifications.ScheduledNotifications().empty());
    EXPECT_THROW(notifications.OpenFromNotification(first), ArgumentOutOfRangeException)
        << "a cancelled notification cannot be opened";
}

TEST(LocalNotificationsTests, ARequestIsPendingUntilAnsweredAndAnAnswerForGoodIsNotAskedAgain) {
    StandInLocalNotifications notifications;
    const std::shared_ptr<const NotificationPermissionRequest> first = notifications.RequestPermission();
    EXPECT_EQ(first->Status(), Status::RequestPending);
    notifications.AnswerRequests(Status::Denied);
    EXPECT_EQ(first->Status(), Status::Denied);

    // A plain denial may be asked again; "don't ask again" is final.
    const auto second = notifications.RequestPermission();
    EXPECT_EQ(second->Status(), Status::RequestPending);
    notifications.AnswerRequests(Status::DeniedDontAskAgain);
    // If the next request did ask again, this would answer it with Allowed; the unchanged denial
    // therefore proves that nothing was asked.
    notifications.SetAutomaticAnswer(Status::Allowed);
    EXPECT_EQ(notifications.RequestPermission()->Status(), Status::DeniedDontAskAgain);
    EXPECT_EQ(notifications.PermissionStatus(), Status::DeniedDontAskAgain);
}

TEST(LocalNotificationsTests, StatusNamesAreTheMembers) {
    EXPECT_EQ(ToString(Status::Allowed), "Allowed");
    EXPECT_EQ(ToString(Status::NotificationsBlockedForApp), "NotificationsBlockedForApp");
    // 42 stands for a value outside the named ones: it gets a fallback text instead of an error.
    EXPECT_EQ(ToString(static_cast<Status>(42)), "Unknown");
}

}  // namespace
}  // namespace engine
