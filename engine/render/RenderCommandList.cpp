/*
 * Records render commands and recycles the heap storage of the vector arrays among them. Clear
 * moves the emptied arrays into a pool of spares, and PushVectorArray, which the copying Push also
 * uses for arrays, takes one back.
 */
#include "engine/render/RenderCommandList.h"

namespace engine {
namespace {

std::vector<Vector4>* VectorArrayOf(RenderCommand& command) {
    auto* global = std::get_if<render_commands::SetGlobal>(&command);
    return global ? std::get_if<std::vector<Vector4>>(&global->value) : nullptr;
}

const std::vector<Vector4>* VectorArrayOf(const RenderCommand& command) {
    const auto* global = std::get_if<render_commands::SetGlobal>(&command);
    return global ? std::get_if<std::vector<Vector4>>(&global->value) : nullptr;
}

}  // namespace

void RenderCommandList::Clear() {
    for (RenderCommand& command : _commands) {
        if (std::vector<Vector4>* values = VectorArrayOf(command)) {
            // clear() keeps the capacity, which is what the pool is for. The move has to come
            // before _commands.clear(), which would free the arrays along with their commands.
            values->clear();
            _spare.push_back(std::move(*values));
        }
    }
    _commands.clear();
}

std::vector<Vector4> RenderCommandList::TakeSpare() {
    if (_spare.empty()) return {};
    std::vector<Vector4> values = std::move(_spare.back());
    _spare.pop_back();
    return values;
}

void RenderCommandList::Push(const RenderCommand& command) {
    if (const std::vector<Vector4>* values = VectorArrayOf(command)) {
        PushVectorArray(std::get<render_commands::SetGlobal>(command).nameId, *values);
        return;
    }
    _commands.push_back(command);
}

// A moved command brings its own array storage, so no spare is taken.
void RenderCommandList::Push(RenderCommand&& command) {
    _commands.push_back(std::move(command));
}

void RenderCommandList::PushVectorArray(int nameId, std::span<const Vector4> values) {
    std::vector<Vector4> copy = TakeSpare();
    // Allocates only when `values` exceeds the spare's capacity: room for 16 takes 10 as it is.
    copy.assign(values.begin(), values.end());
    render_commands::SetGlobal global;
    global.nameId = nameId;
    global.value = std::move(copy);
    _commands.emplace_back(std::move(global));
}

void RenderCommandList::Swap(RenderCommandList& other) noexcept {
    _commands.swap(other._commands);
    _spare.swap(other._spare);
}

}  // namespace engine
