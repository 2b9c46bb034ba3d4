#pragma once

#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// Whether the first-open event has been sent (or need never be).
class AnalyticsUniqueEventsState : public StateBase {
public:
    static constexpr std::string_view TypeName = "Core.Analytics.Modules.AnalyticsUniqueEventsState";

    bool FirstOpen = false;

    template <class V>
    void Visit(V& v) {
        v("FirstOpen", FirstOpen);
    }
};

}  // namespace game
