#include <gtest/gtest.h>

#include "game/Core/KovraRender/Runtime/SRP/KovraRenderPipeline.h"

namespace {

// The pipeline keeps the screen size the first pipeline of the process saw and scales every later one
// from it: in one test process that would carry one test's screen (a 256x128 image test) into the next
// test's scenes. Each test starts with none remembered, as a program does.
class PipelineResolutionReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        game::KovraRenderPipeline::_defaultResolution = {0, 0};
    }
};

[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PipelineResolutionReset);
    return true;
}();

}  // namespace
