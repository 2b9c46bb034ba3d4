/*
 * Checks pictures by counting pixels, without a reference picture. FindPlaceholderBox scans for a
 * solid near-white square in one pass. MeasureWorld masks out the UI areas from the frame's notes
 * and counts how many of the remaining pixels differ from the clear colours; the World it returns
 * judges those counts in Holds and words them in Describe.
 */
#include "app/tools/ReferencePictures/PictureSanity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Exceptions.h"

namespace app {

std::optional<engine::Rect> PictureSanity::FindPlaceholderBox(const engine::Bitmap& picture) {
    // run[x]: near-white pixels in a row ending at x; rows[x]: rows in a column, up to this one, whose
    // run at x spans a whole box.
    std::vector<int> run(static_cast<std::size_t>(picture.width)),
        rows(static_cast<std::size_t>(picture.width));
    for (int y = 0; y < picture.height; ++y) {
        // Starting again per row keeps a run from wrapping over from the end of the row before.
        int length = 0;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.At(x, y);
            const bool white = p[0] >= kNearWhite && p[1] >= kNearWhite && p[2] >= kNearWhite;
            length = white ? length + 1 : 0;
            run[static_cast<std::size_t>(x)] = length;
            int& column = rows[static_cast<std::size_t>(x)];
            // A count of kBoxSide means that this many rows in succession had a full run ending at
            // this x. For a box over x 5 to 16 and y 3 to 14, column 16 reaches 12 at y = 14,
            // which gives the corner (5, 3). A larger white area is reported as its first such
            // square.
            column = length >= kBoxSide ? column + 1 : 0;
            if (column >= kBoxSide) {
                return engine::Rect(static_cast<float>(x - kBoxSide + 1),
                                    static_cast<float>(y - kBoxSide + 1), static_cast<float>(kBoxSide),
                                    static_cast<float>(kBoxSide));
            }
        }
    }
    return std::nullopt;
}

bool PictureSanity::World::Holds() const {
    // The second comparison is strict, so a picture with no uncovered pixels fails. Of 1000 pixels
    // at least 250 must be uncovered, and of those 250 at least 63 drawn.
    return static_cast<double>(uncovered) >= kWorldShare * static_cast<double>(pixels) &&
           static_cast<double>(drawn) > kWorldShare * static_cast<double>(uncovered);
}

std::string PictureSanity::World::Describe() const {
    char text[200];
    std::snprintf(text, sizeof text,
                  "%.1f %% of the %zu pixels outside the UI differ from the clear colours (%.1f %% of the "
                  "picture is outside the UI)",
                  uncovered ? 100.0 * static_cast<double>(drawn) / static_cast<double>(uncovered) : 0.0,
                  uncovered,
                  pixels ? 100.0 * static_cast<double>(uncovered) / static_cast<double>(pixels) : 0.0);
    return text;
}

PictureSanity::World PictureSanity::MeasureWorld(const engine::Bitmap& picture,
                                                 const engine::FrameNotes& notes) {
    // The UI areas are in the notes' pixels and would mask the wrong places in a picture of
    // another size.
    if (notes.width != picture.width || notes.height != picture.height) {
        throw engine::FormatException("The notes are of a " + std::to_string(notes.width) + "x" +
                                      std::to_string(notes.height) + " screen, the picture is " +
                                      std::to_string(picture.width) + "x" + std::to_string(picture.height));
    }
    const int width = picture.width, height = picture.height;
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (const engine::Rect& area : notes.ui) {
        // Edges round outward, so a partly covered pixel counts as UI: x from 10.4 to 20.2 masks
        // columns 10 to 20. Clamping keeps areas that reach off the screen inside the mask, and
        // overlapping areas mark a pixel just once.
        const int x0 = std::clamp(static_cast<int>(std::floor(area.x)), 0, width);
        const int x1 = std::clamp(static_cast<int>(std::ceil(area.XMax())), 0, width);
        const int y0 = std::clamp(static_cast<int>(std::floor(area.y)), 0, height);
        const int y1 = std::clamp(static_cast<int>(std::ceil(area.YMax())), 0, height);
        for (int y = y0; y < y1; ++y)
            std::fill(covered.begin() + y * width + x0, covered.begin() + y * width + x1, std::uint8_t{1});
    }
    std::vector<std::array<int, 3>> clears;
    for (const engine::Color& clear : notes.clears) {
        // Channels from 0 to 1 become bytes for the comparison: 0.5 becomes 128, which then
        // matches 120 to 136.
        clears.push_back({static_cast<int>(std::lround(clear.r * 255)),
                          static_cast<int>(std::lround(clear.g * 255)),
                          static_cast<int>(std::lround(clear.b * 255))});
    }
    // One clear colour has to match in all three channels. Without clear colours nothing matches,
    // and every uncovered pixel counts as drawn.
    auto isClear = [&clears](const std::uint8_t* p) {
        for (const auto& clear : clears) {
            if (std::abs(int(p[0]) - clear[0]) <= kClearTolerance &&
                std::abs(int(p[1]) - clear[1]) <= kClearTolerance &&
                std::abs(int(p[2]) - clear[2]) <= kClearTolerance)
                return true;
        }
        return false;
    };
    World world;
    world.pixels = covered.size();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (covered[static_cast<std::size_t>(y) * width + x]) continue;
            ++world.uncovered;
            if (!isClear(picture.At(x, y))) ++world.drawn;
        }
    }
    return world;
}

}  // namespace app
