#pragma once

#include <span>
#include <vector>

#include "engine/render/RenderCommand.h"

namespace engine {

// Render commands in order. Cleared, it keeps its storage and that of the vector arrays its commands
// held, so that recording the same commands frame after frame allocates nothing once warm.
class RenderCommandList {
public:
    const std::vector<RenderCommand>& Items() const { return _commands; }
    bool Empty() const { return _commands.empty(); }
    std::size_t Size() const { return _commands.size(); }

    void Clear();
    void Push(const RenderCommand& command);
    void Push(RenderCommand&& command);
    // A SetGlobal of a vector array, copied from `values`.
    void PushVectorArray(int nameId, std::span<const Vector4> values);
    void Swap(RenderCommandList& other) noexcept;

private:
    std::vector<Vector4> TakeSpare();

    std::vector<RenderCommand> _commands;
    std::vector<std::vector<Vector4>> _spare;
};

}  // namespace engine
