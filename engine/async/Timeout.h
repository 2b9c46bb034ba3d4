#pragma once

#include "engine/async/TaskScheduler.h"
#include "engine/core/CancellationToken.h"

namespace engine {

// A token that is cancelled once `seconds` of a clock (scaled by default) have passed, counted as a
// Delay. Link it with others for a source that ends on a time-out too:
//   auto source = CancellationTokenSource::CreateLinkedTokenSource({scopeToken, TimeoutToken(5)});
CancellationToken TimeoutToken(double seconds, DelayType type = DelayType::Scaled);

}  // namespace engine
