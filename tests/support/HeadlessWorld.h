#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/runtime/Engine.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// A headless engine with a fixed frame time of 1/60 s and a temporary data folder.
class HeadlessWorld {
public:
    explicit HeadlessWorld(engine::EngineOptions options = {});

    engine::Engine& Engine() { return *_engine; }
    engine::FrameLoop& Loop() { return _engine->Loop(); }
    const std::filesystem::path& DataFolder() const { return _data.Path(); }

    void Frames(int count = 1);
    // Runs frames until at least `seconds` of unscaled time have passed.
    void Seconds(double seconds);
    // Runs frames (with a short real pause between them) until `done` holds or `realSecondsLimit` of
    // wall-clock time have passed; whether it holds. For work that ends on other threads (web requests).
    bool FramesUntil(const std::function<bool()>& done, double realSecondsLimit = 10);

private:
    TempFolder _data;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace testing_support
