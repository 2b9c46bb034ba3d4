/*
 * Makes an offscreen engine for image tests and judges its pictures against stored PNG files. The
 * Mesa variables are set before the engine exists, and the constructor then checks which renderer
 * was really chosen. A test runs frames, takes a Picture and passes it to MatchesReference, which
 * answers with a GoogleTest result instead of throwing on a mismatch.
 */
#include <gtest/gtest.h>

#include "tests/support/GpuWorld.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Exceptions.h"
#include "engine/render/PictureComparison.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/AssetSource.h"
#include "tests/support/TempFolder.h"

namespace testing_support {
namespace {

// Called while the constructor's initialiser builds its argument, so the environment is ready
// before HeadlessWorld creates the engine. Mesa reads these variables when it loads its driver;
// set later, they would change nothing.
engine::EngineOptions Options(int width, int height) {
    // Mesa's software rasteriser, whatever graphics the machine has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    engine::EngineOptions options;
    options.drawOffscreen = true;
    options.screenWidth = width;
    options.screenHeight = height;
    options.contentFolder = SourceRoot() / "content";
    return options;
}

}  // namespace

GpuWorld::GpuWorld(int width, int height) : _world(std::make_unique<HeadlessWorld>(Options(width, height))) {
    Engine().Assets().AddSource(
        std::make_unique<engine::ContentFolderSource>(SourceRoot() / "tests/data/render"));
    // The variables are only a request, which an OpenGL other than Mesa ignores. Without this
    // check, another rasteriser's pictures would be held against llvmpipe's references and fail
    // for no visible reason.
    if (Gpu().RendererName().find("llvmpipe") == std::string::npos)
        throw engine::InvalidOperationException("Image tests draw with llvmpipe, not " +
                                                Gpu().RendererName());
}

engine::GlRenderBackend& GpuWorld::Gpu() {
    engine::GlRenderBackend* gpu = Engine().Gpu();
    if (!gpu) throw engine::InvalidOperationException("The engine draws without OpenGL");
    return *gpu;
}

engine::Bitmap GpuWorld::Picture() {
    engine::Bitmap image;
    if (!Engine().Render().Backend().ReadFrame(image))
        throw engine::InvalidOperationException("The backend keeps no picture");
    return image;
}

::testing::AssertionResult MatchesReference(const engine::Bitmap& actual, const std::string& name,
                                            int channelTolerance, double differingShare) {
    namespace fs = std::filesystem;
    const fs::path reference = SourceRoot() / "tests/data/render/References" / (name + ".png");
    const fs::path output = fs::current_path() / "image-test-output";
    // A missing reference fails the test in both cases, even when it has just been written, so a
    // new picture cannot pass before someone has seen it. Only the presence of
    // UPDATE_IMAGE_REFERENCES counts, not its value.
    if (!fs::exists(reference)) {
        if (std::getenv("UPDATE_IMAGE_REFERENCES") != nullptr) {
            fs::create_directories(reference.parent_path());
            actual.WritePng(reference);
            return ::testing::AssertionFailure()
                   << "wrote the missing reference " << reference << ": look at it before keeping it";
        }
        fs::create_directories(output);
        actual.WritePng(output / (name + ".png"));
        return ::testing::AssertionFailure()
               << "no reference " << reference << "; the picture is " << (output / (name + ".png"));
    }
    std::string bytes;
    {
        std::FILE* file = std::fopen(reference.c_str(), "rb");
        if (!file) return ::testing::AssertionFailure() << "cannot read " << reference;
        char buffer[65536];
        // Reads up to 64 KiB at a time until fread returns 0; appending by length keeps the zero
        // bytes of the PNG.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
        std::fclose(file);
    }
    const engine::Bitmap expected = engine::Bitmap::Decode(bytes);
    // Comparing pixel by pixel has a meaning only for equal sizes, so a difference in size gets
    // its own message.
    if (expected.width != actual.width || expected.height != actual.height) {
        return ::testing::AssertionFailure()
               << name << " is " << actual.width << "x" << actual.height << ", its reference "
               << expected.width << "x" << expected.height;
    }
    const engine::PictureComparison::Result result =
        engine::PictureComparison::Compare(actual, expected, channelTolerance);
    // With the default share of 0.005, a 320x240 picture has 76800 pixels, of which up to 384 may
    // differ.
    if (result.Matches(differingShare)) return ::testing::AssertionSuccess();
    fs::create_directories(output);
    actual.WritePng(output / (name + ".png"));
    result.difference.WritePng(output / (name + ".diff.png"));
    return ::testing::AssertionFailure()
           << name << ": " << result.Describe() << " from the reference; see " << (output / (name + ".png"))
           << " and " << (output / (name + ".diff.png"));
}

}  // namespace testing_support
