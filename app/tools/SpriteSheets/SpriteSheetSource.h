#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace app {

// One sprite of a sheet's source: the SVG drawn for it, at its size in pixels, with its slicing
// borders (left, bottom, right, top, in pixels) and pivot.
struct SpriteSource {
    std::string name;
    // Relative to the sheet's folder.
    std::string svg;
    // 0: the sheet's cell size.
    int width = 0;
    int height = 0;
    engine::Vector4 border{0.0f};
    engine::Vector2 pivot{0.5f, 0.5f};

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("svg", svg);
        v("width", width);
        v("height", height);
        v("border", border);
        v("pivot", pivot);
    }
};

// The source of one sprite sheet, "<Sheet>.json" beside the folder "<Sheet>/" of its SVG files. The
// order of `sprites` is the sheet's order, which `<sprite=N>` in texts counts in.
struct SpriteSheetSource {
    int cell = 64;
    float pixelsPerUnit = 100;
    std::vector<SpriteSource> sprites;

    template <class V>
    void Visit(V& v) {
        v("cell", cell);
        v("pixelsPerUnit", pixelsPerUnit);
        v("sprites", sprites);
    }
};

}  // namespace app
