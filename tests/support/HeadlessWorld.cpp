/*
 * Drives a headless engine for tests, by frame count, by engine time or until a condition holds.
 */
#include "tests/support/HeadlessWorld.h"

#include <chrono>
#include <thread>

namespace testing_support {

HeadlessWorld::HeadlessWorld(engine::EngineOptions options) {
    options.headless = true;
    // A folder chosen by the caller is kept. The temporary one outlives the engine, as _data is
    // declared before _engine and so destroyed after it.
    if (options.dataFolder.empty()) options.dataFolder = _data.Path();
    _engine = std::make_unique<engine::Engine>(options);
}

void HeadlessWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) _engine->RunFrame();
}

void HeadlessWorld::Seconds(double seconds) {
    // The small margin absorbs rounding: 60 steps of 1/60 s may add up to just under 1 and would
    // otherwise cost a 61st frame.
    const double end = Loop().Time().unscaledTime + seconds - 1e-9;
    while (Loop().Time().unscaledTime < end) _engine->RunFrame();
}

bool HeadlessWorld::FramesUntil(const std::function<bool()>& done, double realSecondsLimit) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSecondsLimit);
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // limit of 0.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        _engine->RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace testing_support
