#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The limited events' progress: whether the player's first event was started and which event runs.
class LimitedEventState final : public StateBase {
public:
    static constexpr std::string_view TypeName = "Meta.LimitedEvents.LimitedEventState";

    // Until the first event starts the module computes nothing.
    bool FirstEventTriggered = false;
    // The running event's id; none while no event runs.
    std::optional<std::string> CurrentEventId;
    // Midnight of the day the running event started.
    engine::DateTime CurrentEventStartDate;

    template <class V>
    void Visit(V& v) {
        v("FirstEventTriggered", FirstEventTriggered);
        v("CurrentEventId", CurrentEventId);
        v("CurrentEventStartDate", CurrentEventStartDate);
    }
};

}  // namespace game
