#pragma once

#include "engine/core/FrameLoop.h"

namespace engine_bench {

// A frame loop that steps by a fixed frame time, as headless runs do.
inline engine::FrameLoopOptions FixedFrameLoopOptions() {
    engine::FrameLoopOptions options;
    options.fixedFrameTime = true;
    return options;
}

}  // namespace engine_bench
