#pragma once

#include <cstdint>

namespace engine {

// How a tween repeats: Restart plays each loop from the start again; Yoyo plays every second loop
// backwards; Incremental starts each loop where the last one ended (a relative climb).
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// What a tween linked to a scene object does as the object's life goes on. Every behaviour kills the
// tween when the object is destroyed. The object's state is read once per frame, before the tween
// advances; an object already inactive when linked counts as one that was just disabled.
enum class LinkBehaviour : std::uint8_t {
    KillOnDestroy,
    KillOnDisable,
    PauseOnDisable,              // paused while inactive; stays paused when active again
    PauseOnDisablePlayOnEnable,  // paused while inactive, playing again once active
};

// How rotation tweens go: Fast along the shortest arc to the end rotation (never a whole turn);
// FastBeyond360 through the Euler angles as written, so that +360 turns a full circle.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

// Which tween messages reach the log (exceptions thrown by callbacks are always logged).
enum class TweenLogLevel : std::uint8_t { Verbose, Warnings, ErrorsOnly };

}  // namespace engine
