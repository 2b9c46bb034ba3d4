#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class UiDrawList;
class UiTextures;

// Draws the UI's draw list at the end of the render stage (a GL backend on screen).
class IUiRenderBackend {
public:
    virtual ~IUiRenderBackend() = default;
    virtual void Draw(const UiDrawList& drawList, UiTextures& textures) = 0;
};

// The backend of headless runs and tests: draws nothing, counts what it was given.
class NullUiRenderBackend final : public IUiRenderBackend {
public:
    void Draw(const UiDrawList& drawList, UiTextures& textures) override;

    std::int64_t FramesDrawn() const { return _frames; }
    std::size_t LastCommandCount() const { return _commands; }
    std::size_t LastTriangleCount() const { return _triangles; }

private:
    std::int64_t _frames = 0;
    std::size_t _commands = 0;
    std::size_t _triangles = 0;
};

}  // namespace engine
