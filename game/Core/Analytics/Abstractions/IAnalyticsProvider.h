#pragma once

#include <string_view>

#include "game/Core/Analytics/Abstractions/AnalyticsNetworkType.h"
#include "game/Core/Analytics/Abstractions/AnalyticsParameters.h"

namespace game {

// The analytics channel of the game: named events with parameters, sent to the networks a mask
// selects. Main thread only.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    // Sends the event to every network inside `networks`. The provider may add its common
    // parameters to `parameters`, which belongs to the caller.
    virtual void TrackEvent(std::string_view name, AnalyticsParameters& parameters,
                            AnalyticsNetworkType networks) = 0;
    // Sets a user parameter on the networks inside `networks` that take parameters.
    virtual void SetParam(std::string_view name, std::string_view value, AnalyticsNetworkType networks) = 0;
};

}  // namespace game
