#pragma once

// The pool of task frames lives in the core layer, so that core's own short-lived blocks (the state of
// cancellation sources) take from the same free lists; this header keeps the task layer's path.
#include "engine/core/detail/FramePool.h"
