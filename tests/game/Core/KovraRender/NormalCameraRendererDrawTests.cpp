/*
 * Checks the exact order of draws that a camera records with the null backend, and the switches
 * that change it. One scene is drawn twice: first as the pipeline is set up, then with outlines,
 * dynamic batching and instancing turned off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Core/KovraRender/Runtime/Data/RenderSettings.h"
#include "tests/game/Core/KovraRender/Support/PipelineFixture.h"

using namespace game;
using engine::render_commands::DrawRenderer;
using game::test::IndexOf;
using game::test::PipelineFixture;
using game::test::Starting;

namespace {

// The draws and samples of the game camera's pass, after its light pass.
std::vector<std::string> PassLines(const std::vector<std::string>& lines) {
    // Filters by prefix and keeps the frame's order, so the expected list need not spell out
    // globals, keywords and targets.
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.starts_with("DrawRenderer") || line.starts_with("BeginSample") ||
            line.starts_with("EndSample"))
            found.push_back(line);
    }
    return found;
}

}  // namespace

TEST_F(PipelineFixture, EachTagIsItsOwnDrawInTheTablesOrderAndOnlyPlainOutlinesTakeTheOverride) {
    Pipeline().opaqueOutlineMaterial = Material("Outliner", "Test/Override");
    GameCamera("Game", {0, 0, -10}, std::make_shared<RenderSettings>());
    Cube("Near", {0, 0, 0}, Material("Lit", "Test/Lit"));
    Cube("Far", {0, 0, 5}, Material("Lit", "Test/Lit"));
    Cube("Animated", {1, 0, 2}, Material("Anim", "Test/Anim"));
    Cube("Plain", {-1, 0, 3}, Material("Plain", "Test/Unlit"));
    Cube("GlassNear", {0, 1, 1}, Material("Glass", "Test/Glass"));
    Cube("GlassFar", {0, 1, 8}, Material("Glass", "Test/Glass"));

    // The camera stands at z -10. Opaque objects go near to far within a tag, but the tag comes
    // first: Animated at z 2 is drawn after Far at z 5. Glass goes far to near, z 8 before z 1. In
    // the outline step the KovraOutline draws take the Outliner material, while KovraOutlineAnim
    // keeps Anim and its pass 1.
    EXPECT_EQ(
        PassLines(Frame()),
        (std::vector<std::string>{
            "BeginSample DrawOpaque", "DrawRenderer Near KovraOpaque Lit pass 0",
            "DrawRenderer Far KovraOpaque Lit pass 0",
            "DrawRenderer Animated KovraAnimInstancing Anim pass 0",
            "DrawRenderer Plain SRPDefaultUnlit Plain pass 0", "EndSample DrawOpaque", "BeginSample Outline",
            "DrawRenderer Near KovraOutline Outliner pass 0", "DrawRenderer Far KovraOutline Outliner pass 0",
            "DrawRenderer Animated KovraOutlineAnim Anim pass 1", "EndSample Outline",
            "BeginSample DrawTransparent", "DrawRenderer GlassFar KovraTransparent Glass pass 0",
            "DrawRenderer GlassNear KovraTransparent Glass pass 0", "EndSample DrawTransparent"}));
    for (const DrawRenderer& draw : Commands<DrawRenderer>()) {
        EXPECT_TRUE(draw.dynamicBatching);
        EXPECT_TRUE(draw.instancing);
    }

    // The same pipeline object is changed between frames, and the next Frame must pick the new
    // values up.
    Pipeline().drawOutline = false;
    Pipeline().useDynamicBatching = false;
    Pipeline().useGPUInstancing = false;
    const auto lines = Frame();
    // The whole sample is gone, not merely empty of draws.
    EXPECT_EQ(IndexOf(lines, "BeginSample Outline"), -1);
    EXPECT_TRUE(Starting(lines, "DrawRenderer Near KovraOutline").empty());
    for (const DrawRenderer& draw : Commands<DrawRenderer>()) {
        EXPECT_FALSE(draw.dynamicBatching);
        EXPECT_FALSE(draw.instancing);
    }
}
