/*
 * Registers the notification services with the root container and the feature's types with the
 * type registry. The platform decides one pair of permission and push provider; the time provider
 * and the manager are the same everywhere, and the manager reaches the pair through interfaces. A
 * build callback validates the settings, so a bad value shows at the start rather than at first
 * use.
 */
#include "game/Services/Notifications/PushNotificationsInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Notifications/MobileNotificationsConfig.h"
#include "game/Services/Notifications/MobileNotificationManager.h"
#include "game/Services/Notifications/MobileNotificationsTimeProvider.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionAndroid.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionEditor.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionIphone.h"
#include "game/Services/Notifications/Sender/PushProviderAndroid.h"
#include "game/Services/Notifications/Sender/PushProviderEditor.h"
#include "game/Services/Notifications/Sender/PushProviderIphone.h"
#include "game/Services/Notifications/UI/GrantNotificationPermissionWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void PushNotificationsInstaller::InstallPushNotifications(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // The platform is read when this callback runs and handed over as a parameter, so the
        // choice of backend depends on that argument alone.
        RegisterPlatformBackend(builder, engine::Application::Platform());
        // Registered as itself because the manager depends on the concrete class, while the
        // manager is registered only under its interfaces, IAfterAuthStartable and IDisposable.
        builder.Register<MobileNotificationsTimeProvider>(engine::Lifespan::Singleton).AsSelf();
        builder.Register<MobileNotificationManager>(engine::Lifespan::Singleton).AsInterfaces();
        // A bad permission setting fails the start, naming its field.
        builder.RegisterBuildCallback(
            [](engine::Container& container) { container.Resolve<MobileNotificationsConfig>().Validate(); });
    });
}

void PushNotificationsInstaller::RegisterPlatformBackend(engine::ContainerBuilder& builder,
                                                         engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android:
            // One singleton serves as both the permission checker and a reschedule trigger, so a
            // grant made through the checker reaches the listeners added through the trigger.
            builder.Register<MobileNotificationPermissionAndroid>(engine::Lifespan::Singleton).AsInterfaces();
            builder.Register<PushProviderAndroid>(engine::Lifespan::Singleton).AsInterfaces();
            return;
        case engine::RuntimePlatform::IPhone:
            builder.Register<MobileNotificationPermissionIphone>(engine::Lifespan::Singleton).AsInterfaces();
            builder.Register<PushProviderIphone>(engine::Lifespan::Singleton).AsInterfaces();
            return;
        // Leaves the switch for the desktop pair below, as does a platform value without a case.
        case engine::RuntimePlatform::Linux:
            break;
    }
    // A desktop has no notification permission of its own: the simulated prompt stands for it.
    builder.Register<MobileNotificationPermissionEditor>(engine::Lifespan::Singleton).AsInterfaces();
    builder.Register<PushProviderEditor>(engine::Lifespan::Singleton).AsInterfaces();
}

// Works on the type registry alone and needs no container, so it is independent of
// InstallPushNotifications.
void PushNotificationsInstaller::RegisterPushNotificationsTypes(FeatureTypes& types) {
    types.Record<MobileNotificationsConfig>();
    types.Component<GrantNotificationPermissionWindow>();
}

}  // namespace game
