#pragma once

#include <cstdint>

namespace engine {

// Frame time of the current frame loop (seconds). Inside a fixed step, DeltaTime is the fixed step and
// TimeSinceStart the fixed time.
class Time {
public:
    static double DeltaTime();
    static double UnscaledDeltaTime();
    static double TimeSinceStart();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static double TimeSinceLevelLoad();
    static double FixedDeltaTime();
    static std::int64_t FrameCount();
    static double TimeScale();
    // A scale of 0 stops scaled time and the fixed steps; negative scales are refused.
    static void SetTimeScale(double scale);
    static bool InFixedStep();
};

}  // namespace engine
