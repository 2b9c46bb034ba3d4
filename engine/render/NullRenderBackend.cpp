/*
 * Records each frame's commands in a list that BeginFrame empties, and lets callers read them back
 * as text or as renderer draws.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::BeginFrame(Vector2Int screenSize) {
    _screen = screenSize;
    // Cleared, not freed: the headless frame allocates nothing once it is warm.
    _commands.Clear();
}

std::vector<std::string> NullRenderBackend::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(_commands.Size());
    for (const auto& command : _commands.Items()) lines.push_back(Describe(command));
    return lines;
}

std::vector<render_commands::DrawRenderer> NullRenderBackend::Draws() const {
    std::vector<render_commands::DrawRenderer> draws;
    for (const auto& command : _commands.Items()) {
        // get_if gives null for other kinds of command. Matches are copied, so the result outlives
        // the next BeginFrame.
        if (auto* draw = std::get_if<render_commands::DrawRenderer>(&command)) draws.push_back(*draw);
    }
    return draws;
}

}  // namespace engine
