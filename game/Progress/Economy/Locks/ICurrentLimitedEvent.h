#pragma once

namespace game {

// Whether a limited event is running now, as the unlock conditions read it; the limited events' module
// answers, so the locks need not depend on the events.
class ICurrentLimitedEvent {
public:
    virtual ~ICurrentLimitedEvent() = default;
    // Whether the limited events' CurrentEvent is set.
    virtual bool HasCurrentEvent() const = 0;
};

}  // namespace game
