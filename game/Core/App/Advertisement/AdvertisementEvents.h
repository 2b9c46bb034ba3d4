#pragma once

#include "engine/core/TimeSpan.h"

namespace game {

// A rewarded-ad attempt that ends with the reward granted. `AdWatchTime` is the attempt's start minus
// the time its outcome was known: negative, its magnitude the time the attempt took.
struct AdWatchEvent {
    engine::TimeSpan AdWatchTime;
};

// A rewarded-ad attempt whose ad failed to show or was closed early; `AdWatchTime` as in AdWatchEvent.
struct AdFailEvent {
    engine::TimeSpan AdWatchTime;
};

}  // namespace game
