#pragma once

#include <cstdint>
#include <string_view>

#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Notifications/PushNotificationConfig.h"
#include "game/Data/Notifications/PushNotificationGroupConfig.h"
#include "game/Data/SerializedTime.h"

namespace game {

// The local notifications' settings (a single data asset). Times of day are offsets from local midnight.
class MobileNotificationsConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.MobileNotifications.MobileNotificationsConfig";

    // The evening reminders and their daily window.
    PushNotificationGroupConfig EveningPush;
    // A chest in the queue has finished opening.
    PushNotificationConfig MetaChestOpenedPush;
    // The least spacing between two scheduled notifications.
    SerializedTime PushPerTime{3600};
    // The silent period, both ends inclusive; a silenced notification moves to its end.
    SerializedTime SilentPeriodStart{0};
    SerializedTime SilentPeriodEnd{8 * 3600};
    // The most explanation windows ever shown.
    std::int32_t RequestPermissionCountMax = 3;
    // The least time between two of them.
    SerializedTime RequestPermissionCooldown{86400};

    // Throws ArgumentException naming the record and the field for a negative field or an evening
    // window that does not end after it starts.
    void Validate() const;
    // Throws ArgumentException when the evening group has no notification (the scheduler needs one).
    void ValidateEveningPush() const;

    template <class V>
    void Visit(V& v) {
        v("EveningPush", EveningPush);
        v("MetaChestOpenedPush", MetaChestOpenedPush);
        v("PushPerTime", PushPerTime);
        v("SilentPeriodStart", SilentPeriodStart);
        v("SilentPeriodEnd", SilentPeriodEnd);
        v("RequestPermissionCountMax", RequestPermissionCountMax);
        v("RequestPermissionCooldown", RequestPermissionCooldown);
    }
};

}  // namespace game
