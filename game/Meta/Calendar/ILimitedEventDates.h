#pragma once

#include "engine/core/DateTime.h"
#include "game/Utils/Event.h"

namespace game {

// What the login calendars read of the limited events: whether one is current and when it started, and
// the notifications of a new event.
class ILimitedEventDates {
public:
    virtual ~ILimitedEventDates() = default;
    virtual bool HasCurrentEvent() const = 0;
    virtual engine::DateTime CurrentEventStartDate() const = 0;
    // The saved event had expired when the game started.
    virtual bool WasResetOnInit() const = 0;
    // The current event ended and the next was set up.
    virtual Event<>& OnReset() = 0;
    // The very first event started.
    virtual Event<>& OnFirstEventStart() = 0;
};

}  // namespace game
