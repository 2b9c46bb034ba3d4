#pragma once

#include <cstddef>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

// How far a picture is from its reference. A pixel differs when one of its red, green or blue
// channels is more than the channel tolerance away from the reference's (software rasterisers round
// edges and blends a little differently from one build of theirs to the next); the pictures match
// when they have one size and at most a share of their pixels differ. The defaults: 24 of 255, and
// 0.5 % of the pixels (at 540 x 960, 2592 pixels: a short word or a small icon changed, moved or gone
// is more).
class PictureComparison {
public:
    static constexpr int kChannelTolerance = 24;
    static constexpr double kPixelShare = 0.005;

    struct Result {
        bool sameSize = false;
        int channelTolerance = kChannelTolerance;
        std::size_t differing = 0;
        std::size_t pixels = 0;
        // The largest channel difference seen.
        int largest = 0;
        // The picture dimmed, its differing pixels red; empty when the sizes differ.
        Bitmap difference;

        bool Matches(double pixelShare = kPixelShare) const;
        // "1234 of 518400 pixels (0.24 %) differ by more than 24, by up to 255", or the two sizes.
        std::string Describe() const;
    };

    static Result Compare(const Bitmap& picture, const Bitmap& reference,
                          int channelTolerance = kChannelTolerance);
};

}  // namespace engine
