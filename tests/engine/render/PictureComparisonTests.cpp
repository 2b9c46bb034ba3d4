/*
 * Pins down when two pictures count as equal. Compare applies two limits in turn: how far a
 * channel may drift before a pixel counts as different, and how many different pixels a picture
 * may have. The first test paints over one picture in steps to reach both limits, then reads the
 * counts and the difference image from the result.
 */
#include "engine/render/PictureComparison.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/TestBitmaps.h"

using testing_support::FilledBitmap;
using testing_support::PaintBitmap;

TEST(PictureComparisonTests, SmallShiftsOfColourPassAndAChangedAreaFailsAndIsMarked) {
    const engine::Bitmap reference = FilledBitmap(100, 100, 40, 60, 80);
    engine::Bitmap picture = reference;
    // A rasteriser's rounding: every pixel a little off.
    PaintBitmap(picture, 0, 0, 100, 100, 40 + engine::PictureComparison::kChannelTolerance, 60, 80);
    // A drift of exactly kChannelTolerance still counts as equal, so the limit is inclusive.
    EXPECT_TRUE(engine::PictureComparison::Compare(picture, reference).Matches());
    // Fifty pixels changed (0.5 %) still pass; fifty-one do not.
    PaintBitmap(picture, 0, 0, 50, 1, 255, 255, 255);
    EXPECT_TRUE(engine::PictureComparison::Compare(picture, reference).Matches());
    PaintBitmap(picture, 50, 0, 1, 1, 255, 255, 255);
    const engine::PictureComparison::Result result = engine::PictureComparison::Compare(picture, reference);
    EXPECT_FALSE(result.Matches());
    EXPECT_EQ(result.differing, 51u);
    // Red gives the largest gap, 255 - 40 = 215; green and blue differ by 195 and 175.
    EXPECT_EQ(result.largest, 255 - 40);
    EXPECT_NE(result.Describe().find("51 of 10000 pixels"), std::string::npos) << result.Describe();
    // The difference marks the changed pixels and dims the others.
    ASSERT_EQ(result.difference.width, 100);
    // Pixel 50 is the last one painted white and is marked with full red and no green. Pixel 51 is
    // its unchanged neighbour and shows the picture's own red divided by four, drift included.
    EXPECT_EQ(result.difference.At(50, 0)[1], 0);
    EXPECT_EQ(result.difference.At(50, 0)[0], 255);
    EXPECT_EQ(result.difference.At(51, 0)[0], (40 + engine::PictureComparison::kChannelTolerance) / 4);
}

TEST(PictureComparisonTests, PicturesOfTwoSizesNeverMatch) {
    const auto result =
        engine::PictureComparison::Compare(FilledBitmap(10, 20, 0, 0, 0), FilledBitmap(20, 10, 0, 0, 0));
    // Both pictures are black and hold 200 pixels, so a comparison by pixel count or colour alone
    // would call them equal.
    EXPECT_FALSE(result.Matches());
    EXPECT_NE(result.Describe().find("size"), std::string::npos);
}
