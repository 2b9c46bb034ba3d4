/*
 * Counts every frame drawn, but keeps the command and triangle totals of the latest one only.
 */
#include "engine/ui/UiRenderBackend.h"

#include "engine/ui/UiDrawList.h"

namespace engine {

void NullUiRenderBackend::Draw(const UiDrawList& drawList, UiTextures&) {
    ++_frames;
    _commands = drawList.Commands().size();
    _triangles = drawList.Indices().size() / 3;
}

}  // namespace engine
