#pragma once

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class UiDrawList;

// Builds the draw list of the root canvases: each in increasing sorting order, its hierarchy depth
// first (parents before children, siblings in order), every enabled graphic's mesh placed on the
// screen, tinted, faded by the canvas groups above it and clipped by the masks above it. Also numbers
// the graphics in drawing order (Graphic::Depth).
class UiRenderer {
public:
    // `roots` is scratch space, kept by the caller so that a frame allocates nothing.
    static void Build(const std::vector<Canvas*>& canvases, std::vector<Canvas*>& roots,
                      UiDrawList& drawList);

private:
    struct Emitter;
    static void Number(Graphic& graphic, int depth);
};

}  // namespace engine
