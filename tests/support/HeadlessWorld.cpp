#include "tests/support/HeadlessWorld.h"

namespace testing_support {

HeadlessWorld::HeadlessWorld(engine::EngineOptions options) {
    options.headless = true;
    if (options.dataFolder.empty()) options.dataFolder = _data.Path();
    _engine = std::make_unique<engine::Engine>(options);
}

void HeadlessWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) _engine->RunFrame();
}

void HeadlessWorld::Seconds(double seconds) {
    const double end = Loop().Time().unscaledTime + seconds - 1e-9;
    while (Loop().Time().unscaledTime < end) _engine->RunFrame();
}

}  // namespace testing_support
