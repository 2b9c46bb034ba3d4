#pragma once

#include <string>
#include <vector>

#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderCommandList.h"

namespace engine {

// The backend of headless runs and tests: draws nothing and keeps the commands of the last frame.
class NullRenderBackend final : public IRenderBackend {
public:
    // `maxSamples`: what it says multisampled targets may have (a stand-in for smaller GPUs in tests).
    explicit NullRenderBackend(int maxSamples = 8) : _maxSamples(maxSamples) {}

    void BeginFrame(Vector2Int screenSize) override;
    void Execute(const RenderCommand& command) override { _commands.Push(command); }
    void EndFrame() override { ++_frames; }
    int MaxSamples() const override { return _maxSamples; }

    // The commands submitted since the last frame began, in order.
    const std::vector<RenderCommand>& Commands() const { return _commands.Items(); }
    // Describe() of each.
    std::vector<std::string> Lines() const;
    // The draws of renderers, in order.
    std::vector<render_commands::DrawRenderer> Draws() const;
    template <class T>
    int Count() const {
        int n = 0;
        for (const auto& c : _commands.Items()) n += std::holds_alternative<T>(c) ? 1 : 0;
        return n;
    }
    Vector2Int ScreenSize() const { return _screen; }
    int Frames() const { return _frames; }

private:
    RenderCommandList _commands;
    Vector2Int _screen{0};
    int _frames = 0;
    int _maxSamples;
};

}  // namespace engine
