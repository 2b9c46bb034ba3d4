#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/runtime/Engine.h"
#include "tests/support/HeadlessWorld.h"

namespace engine {
class GlRenderBackend;
}

namespace testing_support {

// A headless engine that draws with OpenGL offscreen, on Mesa's software rasteriser (llvmpipe, pinned:
// the references are its pictures), at `width` × `height`, with the repository's content and then
// tests/data/render as its content. A machine without EGL fails the test that makes one.
class GpuWorld {
public:
    GpuWorld(int width, int height);

    engine::Engine& Engine() { return _world->Engine(); }
    engine::GlRenderBackend& Gpu();
    void Frames(int count = 1) { _world->Frames(count); }
    // The last frame drawn.
    engine::Bitmap Picture();

private:
    std::unique_ptr<HeadlessWorld> _world;
};

// Compares `actual` with the reference tests/data/render/References/<name>.png: a pixel differs when
// one of its channels is off by more than `channelTolerance`; the pictures match when at most
// `differingShare` of the pixels differ. On a failure the picture and a difference image are written to
// image-test-output/ in the working folder, and the message names them. With UPDATE_IMAGE_REFERENCES
// set in the environment a missing reference is written in the source tree instead (look at it before
// keeping it).
::testing::AssertionResult MatchesReference(const engine::Bitmap& actual, const std::string& name,
                                            int channelTolerance = 24, double differingShare = 0.005);

}  // namespace testing_support
