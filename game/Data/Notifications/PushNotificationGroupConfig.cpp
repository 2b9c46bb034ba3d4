/*
 * Draws one notification of a group by a random index from the caller's generator.
 */
#include "game/Data/Notifications/PushNotificationGroupConfig.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/Assert.h"
#include "engine/random/RandomGenerator.h"

namespace game {

const PushNotificationConfig& PushNotificationGroupConfig::GetRandomNotification(
    engine::RandomGenerator& random) const {
    // An empty list is refused by MobileNotificationsConfig::ValidateEveningPush; Validate alone
    // lets it through.
    ENGINE_ASSERT(!_notification.empty(), "an evening group without notifications");
    return _notification[static_cast<std::size_t>(
        random.Next(static_cast<std::int32_t>(_notification.size())))];
}

}  // namespace game
