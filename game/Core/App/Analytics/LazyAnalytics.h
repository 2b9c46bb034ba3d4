#pragma once

#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Meta/LazyHandle.h"

namespace game {

// A lazy handle to the analytics provider: holding it does not build the provider, the first read does.
class LazyAnalytics : public LazyResolved<IAnalyticsProvider> {
public:
    using LazyResolved::LazyResolved;
};

}  // namespace game
