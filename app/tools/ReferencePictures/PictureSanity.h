#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/runtime/FrameNotes.h"

namespace app {

// The rules a picture of the game keeps whatever its reference shows, fixed here so that no
// reference, tolerance or argument loosens them:
// - No placeholder box: no square of kBoxSide x kBoxSide pixels or more whose every pixel is near
//   white (each channel from kNearWhite on), which is what an image without its sprite draws.
// - A battle picture holds the world: of the pixels that no UI covers (FrameNotes), more than a
//   quarter differ from every colour an empty scene shows (FrameNotes::clears: black, the main
//   camera's background) by more than kClearTolerance in a channel, and those uncovered pixels are at
//   least a quarter of the picture (a screen the UI covers shows no world).
class PictureSanity {
public:
    static constexpr int kBoxSide = 12;
    static constexpr int kNearWhite = 235;
    static constexpr int kClearTolerance = 8;
    static constexpr double kWorldShare = 0.25;

    // The first near-white square found (pixels from the bottom-left corner), or none.
    static std::optional<engine::Rect> FindPlaceholderBox(const engine::Bitmap& picture);

    struct World {
        std::size_t pixels = 0;
        // Pixels that no UI covers, and those of them that differ from the clear colour.
        std::size_t uncovered = 0;
        std::size_t drawn = 0;

        bool Holds() const;
        // "61.2 % of the 300000 pixels outside the UI differ from the clear colours (58 % of the
        // picture is outside the UI)".
        std::string Describe() const;
    };
    // Measures the world of `picture` by its notes (their size must be the picture's).
    static World MeasureWorld(const engine::Bitmap& picture, const engine::FrameNotes& notes);
};

}  // namespace app
