/*
 * Checks the notification settings in two independent steps. Validate looks at numbers and times
 * only, so a config with an empty evening list passes it and is refused only by
 * ValidateEveningPush.
 */
#include "game/Data/Notifications/MobileNotificationsConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void MobileNotificationsConfig::Validate() const {
    const auto refuse = [](std::string_view field) {
        throw engine::ArgumentException(std::string(TypeName) + "." + std::string(field) +
                                        " must not be negative");
    };
    if (RequestPermissionCountMax < 0) refuse("RequestPermissionCountMax");
    if (RequestPermissionCooldown.Seconds() < 0) refuse("RequestPermissionCooldown");
    if (PushPerTime.Seconds() < 0) refuse("PushPerTime");
    if (SilentPeriodStart.Seconds() < 0) refuse("SilentPeriodStart");
    if (SilentPeriodEnd.Seconds() < 0) refuse("SilentPeriodEnd");
    if (EveningPush._periodStart.Seconds() < 0) refuse("EveningPush._periodStart");
    // The start is known not to be negative here, so the end must be above 0 as well. A window
    // cannot cross midnight: 22:00 to 02:00 is 79200 to 7200 seconds and is refused, as is one of
    // zero length.
    if (EveningPush._periodEnd.Seconds() <= EveningPush._periodStart.Seconds()) {
        throw engine::ArgumentException(std::string(TypeName) +
                                        ".EveningPush._periodEnd must lie after _periodStart");
    }
}

void MobileNotificationsConfig::ValidateEveningPush() const {
    if (EveningPush._notification.empty()) {
        throw engine::ArgumentException(std::string(TypeName) +
                                        ".EveningPush._notification must not be empty");
    }
}

}  // namespace game
