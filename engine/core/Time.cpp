/*
 * Forwards each call to the loop that FrameLoop::Current() returns at that moment and keeps no
 * state itself, so two reads agree only while the same loop stays current and does not advance
 * between them.
 */
#include "engine/core/Time.h"

#include "engine/core/FrameLoop.h"

namespace engine {

double Time::DeltaTime() {
    return FrameLoop::Current().Time().deltaTime;
}
double Time::UnscaledDeltaTime() {
    return FrameLoop::Current().Time().unscaledDeltaTime;
}
double Time::TimeSinceStart() {
    return FrameLoop::Current().Time().time;
}
double Time::UnscaledTime() {
    return FrameLoop::Current().Time().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return FrameLoop::Current().Time().realtimeSinceStartup;
}
double Time::TimeSinceLevelLoad() {
    return FrameLoop::Current().Time().timeSinceLevelLoad;
}
double Time::FixedDeltaTime() {
    return FrameLoop::Current().Time().fixedDeltaTime;
}
std::int64_t Time::FrameCount() {
    return FrameLoop::Current().Time().frameCount;
}
double Time::TimeScale() {
    return FrameLoop::Current().Time().timeScale;
}
// The one call here that writes to the loop; scale is passed on unchecked.
void Time::SetTimeScale(double scale) {
    FrameLoop::Current().SetTimeScale(scale);
}
bool Time::InFixedStep() {
    return FrameLoop::Current().Time().inFixedStep;
}

}  // namespace engine
