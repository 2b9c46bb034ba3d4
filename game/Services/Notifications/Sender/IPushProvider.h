#pragma once

#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

// The platform's scheduler of local notifications.
class IPushProvider {
public:
    virtual ~IPushProvider() = default;
    // Cancels everything scheduled and shown, and prepares the channel.
    virtual void Reset() = 0;
    // `fireTime` is local.
    virtual void SchedulePush(std::string_view pushId, std::string_view title, std::string_view description,
                              engine::DateTime fireTime) = 0;
};

}  // namespace game
