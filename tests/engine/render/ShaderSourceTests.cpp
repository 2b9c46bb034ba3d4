/*
 * Compiles the shipped shaders with a real OpenGL ES 3.0 context in software, so a shader that
 * phones would reject fails here. Shader names come from a short fixed list plus a walk over the
 * content folder. Each name is resolved through the engine's assets to its passes, and each pass's
 * program text is compiled twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/OffscreenGlContext.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/detail/GlPrograms.h"
#include "engine/scene/AssetRegistry.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/TempFolder.h"

using namespace engine;

// What the game ships must build on phones too: every pass of every shader of the content (and of the
// built-in ones) compiles as GLSL ES 3.00, with its keywords all off and all on.
TEST(ShaderSourceTests, EveryShaderOfTheContentCompilesAsGlslEs300WithItsKeywordsOffAndOn) {
    // Both variables must be set before the context is created, since Mesa reads them while
    // choosing its driver. The final 1 overwrites values already in the environment.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    EngineOptions options;
    options.contentFolder = testing_support::SourceRoot() / "content";
    testing_support::HeadlessWorld world(options);
    Log::SetConsoleEnabled(false);
    // Declared before the programs, so that compiling finds a context and the programs are
    // destroyed first.
    OffscreenGlContext context(OffscreenGlContext::Api::Es30);
    gl_detail::GlPrograms programs(true);

    std::vector<std::string> shaders{"Standard", "Sprites/Default", "UI/Default", "UI/Text"};
    const std::filesystem::path root = testing_support::SourceRoot() / "content/Shaders";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Turns a path into a shader name: Kovra/Lit.json below the root becomes "Kovra/Lit", with
        // forward slashes on all platforms.
        shaders.push_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
    }
    // Guards against a walk that finds nothing useful, which would let the test pass on the four
    // fixed names.
    ASSERT_NE(std::find(shaders.begin(), shaders.end(), "Kovra/Lit"), shaders.end());
    for (const std::string& name : shaders) {
        ShaderPtr shader = world.Engine().Render().Assets().FindShader(name);
        ASSERT_NE(shader, nullptr) << name;
        for (const ShaderPass& pass : shader->Passes()) {
            const auto source = world.Engine().Assets().ReadText(pass.program);
            ASSERT_TRUE(source.has_value()) << name << ": " << pass.program;
            // Two variants per pass, all keywords off and all on; mixtures of them are not
            // compiled.
            for (const std::vector<std::string>& keywords : {std::vector<std::string>{}, pass.keywords}) {
                gl_detail::GlProgram program;
                // TryCompile returns the error text, so an empty string means success and a
                // failure prints the compiler's message.
                EXPECT_EQ(programs.TryCompile(pass.program, *source, keywords, program), "") << name;
            }
        }
    }
    const auto flat = world.Engine().Assets().ReadText("Shaders/Hidden/Flat.glsl");
    ASSERT_TRUE(flat.has_value());
    gl_detail::GlProgram program;
    // Compiled straight from its path with the keyword given here, without going through a
    // shader's passes.
    EXPECT_EQ(programs.TryCompile("Shaders/Hidden/Flat.glsl", *flat, {"_MAGENTA"}, program), "");
    Log::SetConsoleEnabled(true);
}
