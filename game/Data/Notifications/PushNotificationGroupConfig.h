#pragma once

#include <utility>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/Data/Notifications/PushNotificationConfig.h"
#include "game/Data/SerializedTime.h"

namespace engine {
class RandomGenerator;
}

namespace game {

// A set of interchangeable notifications and the daily window (offsets from local midnight) in which
// one of them is shown.
class PushNotificationGroupConfig {
public:
    std::vector<PushNotificationConfig> _notification;
    SerializedTime _periodStart{18 * 3600};
    SerializedTime _periodEnd{21 * 3600};

    // Each entry equally likely; the group must not be empty (MobileNotificationsConfig::Validate).
    const PushNotificationConfig& GetRandomNotification(engine::RandomGenerator& random) const;
    std::pair<engine::TimeSpan, engine::TimeSpan> GetTimePeriod() const {
        return {_periodStart.ToTimeSpan(), _periodEnd.ToTimeSpan()};
    }

    template <class V>
    void Visit(V& v) {
        v("_notification", _notification);
        v("_periodStart", _periodStart);
        v("_periodEnd", _periodEnd);
    }
};

}  // namespace game
