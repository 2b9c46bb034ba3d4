/*
 * Builds sprite sheets from small SVG sources in a temporary folder and packs lists of sizes
 * directly, checking the pixels, the JSON document and the error messages. The fixture writes one
 * good source, the sheet Icons with three sprites, before each test. Tests then build it as it
 * stands, write it out, damage a copy of it or change the builder's options. The packer tests need
 * no files: they check the returned positions as rectangles, so they hold for whatever layout the
 * packer chooses.
 */
#include "app/tools/SpriteSheets/SpriteSheetBuilder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/tools/SpriteSheets/SheetPacker.h"
#include "engine/core/Exceptions.h"
#include "engine/platform/Directory.h"
#include "engine/platform/File.h"
#include "tests/support/TempFolder.h"

namespace sprite_sheet_tests {

// Creates the parent folder first, so a caller can write straight into a nested path such as
// SpriteSheets/Icons/Red.svg.
void Put(const std::filesystem::path& file, std::string_view text) {
    engine::Directory::CreateDirectory(file.parent_path());
    engine::File::WriteAllText(file, text);
}

// The rectangle fills the whole view box, so each pixel of the drawn sprite should have the one
// colour and a test may sample it anywhere.
std::string Square(std::string_view colour, int width = 16, int height = 16) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + w + " " + h + "\"><rect width=\"" +
           w + "\" height=\"" + h + "\" fill=\"" + std::string(colour) + "\"/></svg>";
}

}  // namespace sprite_sheet_tests

// GoogleTest constructs the fixture anew for each test, so a test may change or add files without
// affecting the next one.
class SpriteSheetBuilderTests : public ::testing::Test {
protected:
    SpriteSheetBuilderTests() {
        // Red gives no size and so shows the default: the test below expects it at 16 by 16, the
        // value of "cell". Bar and Panel override it, Bar with unequal sides so that a swap of
        // width and height would show. Only Panel has a border and a pivot.
        sprite_sheet_tests::Put(Source() / "Icons.json", R"({"cell": 16, "pixelsPerUnit": 50, "sprites": [
            {"name": "Red", "svg": "Red.svg"},
            {"name": "Bar", "svg": "Bar.svg", "width": 24, "height": 6},
            {"name": "Panel", "svg": "Panel.svg", "width": 12, "height": 12,
             "border": {"x": 4, "y": 3, "z": 4, "w": 3}, "pivot": {"x": 0, "y": 1}}]})");
        sprite_sheet_tests::Put(Source() / "Icons" / "Red.svg", sprite_sheet_tests::Square("#ff0000"));
        sprite_sheet_tests::Put(Source() / "Icons" / "Bar.svg", sprite_sheet_tests::Square("#0000ff", 24, 6));
        sprite_sheet_tests::Put(
            Source() / "Icons" / "Panel.svg",
            // Green with a white top row, to see which way up the sheet is.
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 12 12"><rect width="12" height="12" fill="#00ff00"/><rect width="12" height="1" fill="#ffffff"/></svg>)");
    }
    std::filesystem::path Source() const { return _folder.Path() / "SpriteSheets"; }
    // Returns the message of the failure, or an empty string when the build succeeds. A test that
    // searches the result for some text therefore also fails when nothing was thrown.
    std::string ErrorOfBuild(app::SpriteSheetBuilder::Options options = {}) {
        try {
            app::SpriteSheetBuilder(options).Build(Source());
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    testing_support::TempFolder _folder;
};

TEST_F(SpriteSheetBuilderTests, TheSheetListsItsSpritesInTheSourcesOrderOverTheirPixels) {
    const auto sheets = app::SpriteSheetBuilder().Build(Source());
    // An assertion that stops the test, because the next line takes a reference to the first
    // element.
    ASSERT_EQ(sheets.size(), 1u);
    const auto& sheet = sheets[0];
    EXPECT_EQ(sheet.name, "Icons");
    const nlohmann::json document = nlohmann::json::parse(sheet.document);
    EXPECT_EQ(document["texture"], "Sprites/Icons.png");
    EXPECT_EQ(document["pixelsPerUnit"], 50.0);
    EXPECT_EQ(document["width"], sheet.texture.width);
    EXPECT_EQ(document["height"], sheet.texture.height);
    const auto& sprites = document["sprites"];
    ASSERT_EQ(sprites.size(), 3u);
    struct Expected {
        const char* name;
        int width, height;
        std::uint8_t r, g, b;
    };
    // In the order of the "sprites" list in Icons.json, which is neither alphabetical nor by size.
    // The loop compares by index, so a builder that reordered the sprites would fail here.
    const Expected expected[] = {
        {"Red", 16, 16, 255, 0, 0}, {"Bar", 24, 6, 0, 0, 255}, {"Panel", 12, 12, 0, 255, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& sprite = sprites[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(sprite["name"], expected[i].name);
        EXPECT_EQ(sprite["width"], expected[i].width);
        EXPECT_EQ(sprite["height"], expected[i].height);
        const int x = sprite["x"], y = sprite["y"];
        // These four bounds leave one pixel free on each side of the sprite. They stop the test on
        // failure because the gutter pixel at x - 1 is read below.
        ASSERT_GE(x, 1);
        ASSERT_GE(y, 1);
        ASSERT_LE(x + expected[i].width + 1, sheet.texture.width);
        ASSERT_LE(y + expected[i].height + 1, sheet.texture.height);
        // A third of the height rather than the middle row is still well inside each sprite. For
        // Panel it is row 12 / 3 = 4, counted from the bottom, which is green; its white row is
        // row 11.
        const std::uint8_t* centre = sheet.texture.At(x + expected[i].width / 2, y + expected[i].height / 3);
        EXPECT_EQ(centre[0], expected[i].r);
        EXPECT_EQ(centre[1], expected[i].g);
        EXPECT_EQ(centre[2], expected[i].b);
        EXPECT_EQ(centre[3], 255);
        // The gutter repeats the edge, so that filtering at the edge never reads a neighbour.
        const std::uint8_t* left = sheet.texture.At(x - 1, y + expected[i].height / 3);
        // Compares all four channels at once. The bytes become ints so that a failure prints
        // numbers and not characters.
        EXPECT_EQ(std::vector<int>(left, left + 4), std::vector<int>(centre, centre + 4));
    }
    EXPECT_EQ(sprites[2]["border"], (nlohmann::json{{"x", 4.0}, {"y", 3.0}, {"z", 4.0}, {"w", 3.0}}));
    EXPECT_EQ(sprites[2]["pivot"], (nlohmann::json{{"x", 0.0}, {"y", 1.0}}));
    // Rows run from the bottom: the SVG's top row is the sprite's highest.
    const int px = sprites[2]["x"], py = sprites[2]["y"];
    // Index 2 is the blue channel, which tells white (255) from pure green (0). Panel is 12 rows
    // high, so py + 11 is its highest row and py + 10 the one below.
    EXPECT_EQ(sheet.texture.At(px + 6, py + 11)[2], 255) << "top row white";
    EXPECT_EQ(sheet.texture.At(px + 6, py + 10)[2], 0) << "below it green";
}

TEST_F(SpriteSheetBuilderTests, WrittenSheetsAreWhatTheLibraryReadsAndAnExistingSheetIsNotReplaced) {
    const std::filesystem::path output = _folder.Path() / "Sprites";
    // The return value lists the names of the sheets written, and each name gives one .json and
    // one .png in the output folder.
    EXPECT_EQ(app::SpriteSheetBuilder().Write(Source(), output), std::vector<std::string>{"Icons"});
    EXPECT_TRUE(engine::File::Exists(output / "Icons.json"));
    EXPECT_TRUE(engine::File::Exists(output / "Icons.png"));
    try {
        // The same source and output again: the files from the first call are what makes this one
        // fail.
        app::SpriteSheetBuilder().Write(Source(), output);
        FAIL() << "a second sheet of one name";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("already has a sheet Icons"), std::string::npos) << e.what();
    }
}

TEST_F(SpriteSheetBuilderTests, FaultySourcesAreRefusedNamingTheFileAndTheSprite) {
    // One fault: `file`, relative to the source folder, is overwritten or added with `text`, and
    // the error must contain all the parts in `message`.
    struct Case {
        const char* what;
        std::string file;
        std::string text;
        std::vector<std::string> message;
    };
    // Each case is meant to have one fault. The message has to name the file at fault, and for
    // faults of a single named sprite in the JSON also that sprite, so that the author of a large
    // sheet can find it.
    const std::vector<Case> cases = {
        {"an unknown member",
         "Icons.json",
         R"({"cell": 16, "sprites": [{"name": "Red", "svg": "Red.svg", "widht": 3}]})",
         {"Icons.json", "unknown member", "widht"}},
        {"a sprite without a name",
         "Icons.json",
         R"({"sprites": [{"svg": "Red.svg"}]})",
         {"Icons.json", "no name"}},
        {"an SVG outside the sheet's folder",
         "Icons.json",
         R"({"sprites": [{"name": "Up", "svg": "../Red.svg"}]})",
         {"Icons.json", "Up", "not inside the folder Icons"}},
        {"an SVG that does not exist",
         "Icons.json",
         R"({"sprites": [{"name": "Gone", "svg": "Gone.svg"}]})",
         {"Icons.json", "Gone", "does not exist"}},
        {"a name another sheet has",
         "More.json",
         R"({"sprites": [{"name": "Red", "svg": "Red.svg"}]})",
         {"More.json", "Red", "taken by the sheet Icons"}},
        {"an SVG that is not one", "Icons/Red.svg", "<svg this is not", {"Red.svg", "cannot be drawn"}},
        {"an empty sheet", "Icons.json", R"({"sprites": []})", {"Icons.json", "no sprites"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, filled from the good source, so that the fault of one case
        // cannot cause the error expected in the next.
        testing_support::TempFolder folder;
        std::filesystem::copy(Source(), folder.Path() / "SpriteSheets",
                              std::filesystem::copy_options::recursive);
        sprite_sheet_tests::Put(folder.Path() / "SpriteSheets" / c.file, c.text);
        // The second sheet needs a Red.svg of its own. Without it the build could fail on the
        // absent file instead of on the name that Icons already uses.
        if (c.file == "More.json")
            sprite_sheet_tests::Put(folder.Path() / "SpriteSheets" / "More" / "Red.svg",
                                    sprite_sheet_tests::Square("#ff0000"));
        // Stays empty if the build succeeds, and then none of the expected parts is found and the
        // case fails.
        std::string error;
        try {
            app::SpriteSheetBuilder().Build(folder.Path() / "SpriteSheets");
        } catch (const std::exception& e) {
            error = e.what();
        }
        for (const std::string& part : c.message) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST_F(SpriteSheetBuilderTests, AMissingRendererIsNamedWithItsPackage) {
    app::SpriteSheetBuilder::Options options;
    // The name is meant to match no installed program, so that starting the renderer is what
    // fails. The sources themselves are good.
    options.rasterizer = "no-such-rsvg-convert";
    const std::string error = ErrorOfBuild(options);
    EXPECT_NE(error.find("Cannot start no-such-rsvg-convert"), std::string::npos) << error;
    EXPECT_NE(error.find("librsvg2-bin"), std::string::npos) << error;
}

// Checks properties of the layout and not exact positions, so a different packing order passes as
// long as nothing overlaps or leaves the texture.
TEST(SheetPackerTests, SpritesNeverShareTheirGuttersAndStayOnAPowerOfTwoTexture) {
    // Five squares of 64 are one more than a 128 by 128 texture holds without padding. The third
    // list mixes tall, flat and tiny sprites, and the last has forty equal ones.
    const std::vector<std::vector<engine::Vector2Int>> cases = {
        {{64, 64}},
        {{64, 64}, {64, 64}, {64, 64}, {64, 64}, {64, 64}},
        {{10, 200}, {300, 5}, {7, 7}, {64, 16}, {32, 64}, {128, 128}, {1, 1}},
        std::vector<engine::Vector2Int>(40, {48, 20}),
    };
    for (const auto& sizes : cases) {
        for (int padding : {0, 1, 3}) {
            const app::SheetPacker::Result packed = app::SheetPacker::Pack(sizes, padding);
            SCOPED_TRACE(std::to_string(sizes.size()) + " sprites, padding " + std::to_string(padding));
            ASSERT_EQ(packed.positions.size(), sizes.size());
            // A power of two has a single bit set, so it shares none with the number below it: 128
            // & 127 is 0, while 96 & 95 is 64.
            EXPECT_EQ(packed.size.x & (packed.size.x - 1), 0);
            EXPECT_EQ(packed.size.y & (packed.size.y - 1), 0);
            for (std::size_t i = 0; i < sizes.size(); ++i) {
                // The rectangle tested is the sprite with its gutter. A sprite of 64 at position 1
                // with padding 1 spans 0 to 66, and that whole span must lie on the texture.
                const engine::Vector2Int min = packed.positions[i] - padding;
                const engine::Vector2Int max = packed.positions[i] + sizes[i] + padding;
                EXPECT_GE(min.x, 0);
                EXPECT_GE(min.y, 0);
                EXPECT_LE(max.x, packed.size.x);
                EXPECT_LE(max.y, packed.size.y);
                // Comparing with the earlier sprites alone covers each pair once.
                for (std::size_t j = 0; j < i; ++j) {
                    const engine::Vector2Int otherMin = packed.positions[j] - padding;
                    const engine::Vector2Int otherMax = packed.positions[j] + sizes[j] + padding;
                    // Two rectangles are apart when one ends before the other starts on at least
                    // one axis. The upper ends are exclusive, so touching is allowed: after a span
                    // of 0 to 66, the next may start at 66.
                    const bool apart = max.x <= otherMin.x || otherMax.x <= min.x || max.y <= otherMin.y ||
                                       otherMax.y <= min.y;
                    EXPECT_TRUE(apart) << "sprites " << i << " and " << j;
                }
            }
        }
    }
}

TEST(SheetPackerTests, ASpriteLargerThanTheLargestSheetIsRefused) {
    // One pixel over the limit in one direction is enough to be refused, however small the other
    // side is.
    EXPECT_THROW(app::SheetPacker::Pack({{app::SheetPacker::kMaxSize + 1, 4}}, 0), engine::ArgumentException);
    // A side of zero is refused with the same exception type.
    EXPECT_THROW(app::SheetPacker::Pack({{0, 4}}, 0), engine::ArgumentException);
}
