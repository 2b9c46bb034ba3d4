#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace app {

// Places rectangles on a texture in rows (tallest first), each with `padding` pixels of gutter on every
// side, choosing among power-of-two widths the one that needs the smallest power-of-two texture.
class SheetPacker {
public:
    struct Result {
        engine::Vector2Int size{0, 0};
        // The bottom-left corner of each rectangle (inside its gutter), in the order given.
        std::vector<engine::Vector2Int> positions;
    };

    static constexpr int kMaxSize = 4096;

    // Throws engine::ArgumentException for a rectangle that is empty or does not fit kMaxSize.
    static Result Pack(const std::vector<engine::Vector2Int>& sizes, int padding);
};

}  // namespace app
