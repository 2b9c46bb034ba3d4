#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/di/TypeList.h"

namespace game {

class IdleChestsModule;
class ITimeProvider;
class MobileNotificationsConfig;

// When the two local notifications fire: the earliest chest of the queue still opening, and a random
// minute of the evening window.
class MobileNotificationsTimeProvider {
public:
    using Interfaces = engine::TypeList<>;
    using Dependencies =
        engine::TypeList<IdleChestsModule&, ITimeProvider&, const MobileNotificationsConfig&>;

    MobileNotificationsTimeProvider(IdleChestsModule& chests, ITimeProvider& timeProvider,
                                    const MobileNotificationsConfig& config)
        : _chests(chests), _timeProvider(timeProvider), _config(config) {}

    // The UTC instant at which the queued chest with the smallest opening time still in the future
    // opens (the first of equal ones); none for an empty queue, unbought slots or opened chests.
    std::optional<engine::DateTime> TryGetChestOpenTime() const;
    // UTC: in today's window when it is still ahead, between now and the window's end inside it,
    // otherwise in tomorrow's window; on a whole minute from the window's start (or from now).
    engine::DateTime GetEveningPushTime() const;

private:
    IdleChestsModule& _chests;
    ITimeProvider& _timeProvider;
    const MobileNotificationsConfig& _config;
};

}  // namespace game
