/*
 * Refuses negative permission request settings, while zero passes for both the count and the
 * cooldown.
 */
#include "game/Data/MobileNotifications/MobileNotificationsConfig.h"

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

void MobileNotificationsConfig::Validate() const {
    // Throws, so a call ends Validate and only the first negative field is reported.
    const auto refuse = [](std::string_view field) {
        throw engine::ArgumentException(std::string(TypeName) + "." + std::string(field) +
                                        " must not be negative");
    };
    if (RequestPermissionCountMax < 0) refuse("RequestPermissionCountMax");
    if (RequestPermissionCooldown.Seconds() < 0) refuse("RequestPermissionCooldown");
}

}  // namespace game
