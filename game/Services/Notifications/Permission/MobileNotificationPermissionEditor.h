#pragma once

#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Services/Notifications/Permission/MobileNotificationPermissionBase.h"

namespace game {

// The permission on a desktop: a simulated prompt that grants it after five seconds of game time,
// kept in the preference "EditorNotificationPermission".
class MobileNotificationPermissionEditor final : public MobileNotificationPermissionBase {
public:
    using Interfaces =
        engine::TypeList<IPushNotificationPermissionChecker, IPushNotificationTrigger, engine::IDisposable>;
    using Dependencies =
        engine::TypeList<IPreferencesProvider&, ITimeProvider&, const MobileNotificationsConfig&,
                         engine::ISubscriber<ChestQueueChanged>&>;
    static constexpr std::string_view EditorNotificationPermission = "EditorNotificationPermission";
    static constexpr double PromptSeconds = 5;

    using MobileNotificationPermissionBase::MobileNotificationPermissionBase;

    bool HasPermission() const override;
    engine::Task<void> RequestPermission() override;
};

}  // namespace game
