#pragma once

namespace game {

class FeatureRows;
class FeatureTypes;

// How the local notifications join the game (FeatureRows.h): the permission, the scheduler of this
// platform, the notification times and the manager (an after-sign-in service) in the root; the
// notifications' settings record.
class PushNotificationsInstaller {
public:
    static void InstallPushNotifications(const FeatureRows& rows);
    static void RegisterPushNotificationsTypes(FeatureTypes& types);
};

}  // namespace game
