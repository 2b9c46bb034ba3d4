#include "app/tools/ReferencePictures/PictureSanity.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Exceptions.h"
#include "tests/support/TestBitmaps.h"

using testing_support::FilledBitmap;
using testing_support::PaintBitmap;

TEST(PictureSanityTests, AWhiteSquareIsAPlaceholderBoxAndWhiteStrokesAreNot) {
    struct Case {
        const char* what;
        int width, height;
        std::uint8_t grey;
        bool box;
    };
    const Case cases[] = {
        {"a white square of the box's side", 12, 12, 255, true},
        {"a larger near-white panel", 40, 30, 236, true},
        {"a white stroke one pixel too thin", 11, 40, 255, false},
        {"a white line one pixel too short", 60, 11, 255, false},
        {"a light grey square", 30, 30, 220, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Bitmap picture = FilledBitmap(100, 80, 20, 30, 40);
        PaintBitmap(picture, 30, 20, c.width, c.height, c.grey, c.grey, c.grey);
        const auto box = app::PictureSanity::FindPlaceholderBox(picture);
        EXPECT_EQ(box.has_value(), c.box);
        if (box) {
            EXPECT_GE(box->x, 30);
            EXPECT_GE(box->y, 20);
            EXPECT_LE(box->XMax(), 30 + c.width);
            EXPECT_LE(box->YMax(), 20 + c.height);
        }
    }
}

TEST(PictureSanityTests, ABattleHoldsTheWorldWhenAQuarterOfWhatTheUiLeavesIsDrawn) {
    // A 100 x 100 screen whose camera clears to dark blue; the UI covers its top and bottom fifths.
    engine::FrameNotes notes;
    notes.width = 100;
    notes.height = 100;
    notes.clears = {engine::Color(0, 0, 0, 1), engine::Color(0, 0, 0.2f, 1)};
    notes.ui = {engine::Rect(0, 80, 100, 20), engine::Rect(0, 0, 100, 20)};
    engine::Bitmap picture = FilledBitmap(100, 100, 0, 0, 51);
    // Black, where the camera drew nothing at all, is no world either.
    PaintBitmap(picture, 0, 20, 50, 60, 0, 0, 0);
    // Bright HUD panels count for nothing.
    PaintBitmap(picture, 0, 80, 100, 20, 200, 200, 40);
    PaintBitmap(picture, 0, 0, 100, 20, 200, 200, 40);
    app::PictureSanity::World world = app::PictureSanity::MeasureWorld(picture, notes);
    EXPECT_EQ(world.uncovered, 6000u);
    EXPECT_EQ(world.drawn, 0u);
    EXPECT_FALSE(world.Holds()) << world.Describe();
    // The world drawn over a quarter of the free rows exactly is not enough; one row more is.
    PaintBitmap(picture, 0, 20, 50, 60, 0, 0, 51);
    PaintBitmap(picture, 0, 20, 100, 15, 90, 120, 60);
    EXPECT_FALSE(app::PictureSanity::MeasureWorld(picture, notes).Holds());
    PaintBitmap(picture, 0, 35, 100, 1, 90, 120, 60);
    world = app::PictureSanity::MeasureWorld(picture, notes);
    EXPECT_EQ(world.drawn, 1600u);
    EXPECT_TRUE(world.Holds()) << world.Describe();
    // A UI over nearly all of the screen leaves no world to see, however bright what is left.
    notes.ui = {engine::Rect(0, 0, 100, 80)};
    PaintBitmap(picture, 0, 80, 100, 20, 90, 120, 60);
    world = app::PictureSanity::MeasureWorld(picture, notes);
    EXPECT_EQ(world.drawn, world.uncovered);
    EXPECT_FALSE(world.Holds()) << world.Describe();
    // Notes of another screen are refused.
    notes.width = 50;
    EXPECT_THROW(app::PictureSanity::MeasureWorld(picture, notes), engine::FormatException);
}
