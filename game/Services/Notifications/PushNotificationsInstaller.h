#pragma once

#include "engine/platform/Application.h"

namespace engine {
class ContainerBuilder;
}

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
    // The permission and the scheduler of `platform`: the phones' own, or the desktop's stand-ins.
    static void RegisterPlatformBackend(engine::ContainerBuilder& builder, engine::RuntimePlatform platform);
};

}  // namespace game
