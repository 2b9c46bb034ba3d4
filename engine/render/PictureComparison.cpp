/*
 * Compares two bitmaps pixel by pixel, counting those beyond a channel tolerance and painting a
 * difference picture in the same pass. The Result carries all that Matches and Describe need, so
 * neither goes back to the bitmaps.
 */
#include "engine/render/PictureComparison.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

bool PictureComparison::Result::Matches(double pixelShare) const {
    // The limit is inclusive: at 0.005 of 518400 pixels, 2592 may differ and 2593 may not.
    // Pictures of different size never match, whatever the share.
    return sameSize && static_cast<double>(differing) <= pixelShare * static_cast<double>(pixels);
}

std::string PictureComparison::Result::Describe() const {
    if (!sameSize) return "the picture and its reference differ in size";
    char text[160];
    // The test on pixels avoids 0 / 0 for empty pictures.
    std::snprintf(text, sizeof text, "%zu of %zu pixels (%.2f %%) differ by more than %d, by up to %d",
                  differing, pixels,
                  pixels ? 100.0 * static_cast<double>(differing) / static_cast<double>(pixels) : 0.0,
                  channelTolerance, largest);
    return text;
}

// Both bitmaps must hold four bytes per pixel, width * height * 4 in all; only the sizes are
// compared here. When those differ, the counts stay 0 and the difference stays empty.
PictureComparison::Result PictureComparison::Compare(const Bitmap& picture, const Bitmap& reference,
                                                     int channelTolerance) {
    Result result;
    result.channelTolerance = channelTolerance;
    result.sameSize = picture.width == reference.width && picture.height == reference.height;
    if (!result.sameSize) return result;
    result.pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    result.difference.width = picture.width;
    result.difference.height = picture.height;
    result.difference.pixels.resize(result.pixels * 4);
    for (std::size_t i = 0; i < result.pixels; ++i) {
        const std::uint8_t* a = picture.pixels.data() + i * 4;
        const std::uint8_t* b = reference.pixels.data() + i * 4;
        int most = 0;
        // Alpha is not compared. The bytes are widened to int so that 10 against 40 gives 30 and
        // not a wrapped value.
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
        result.largest = std::max(result.largest, most);
        // Strictly more: with a tolerance of 24, a difference of 24 passes and 25 counts.
        // `largest` above also takes in differences within the tolerance.
        const bool differs = most > channelTolerance;
        result.differing += differs ? 1 : 0;
        std::uint8_t* out = result.difference.pixels.data() + i * 4;
        // A matching pixel keeps a quarter of its brightness, 200 becoming 50, so that the red
        // ones stand out.
        out[0] = differs ? 255 : static_cast<std::uint8_t>(a[0] / 4);
        out[1] = differs ? 0 : static_cast<std::uint8_t>(a[1] / 4);
        out[2] = differs ? 0 : static_cast<std::uint8_t>(a[2] / 4);
        out[3] = 255;
    }
    return result;
}

}  // namespace engine
