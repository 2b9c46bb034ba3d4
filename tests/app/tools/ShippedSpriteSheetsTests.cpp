#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "app/tools/SpriteSheets/SpriteSheetBuilder.h"
#include "tests/support/TempFolder.h"

// Every sprite the game ships is drawn from its SVG: an icon is a shape with room around it, not a
// filled box, and a sliced panel has more than one flat colour (an edge, a shine), so that no sheet
// holds a white or blank stand-in for a picture.
TEST(ShippedSpriteSheetsTests, EverySpriteIsADrawnShapeAndNoneIsABox) {
    const auto sheets =
        app::SpriteSheetBuilder().Build(testing_support::SourceRoot() / "content" / "SpriteSheets");
    ASSERT_FALSE(sheets.empty());
    std::size_t checked = 0;
    for (const auto& sheet : sheets) {
        const nlohmann::json document = nlohmann::json::parse(sheet.document);
        for (const auto& sprite : document["sprites"]) {
            const std::string name = sprite["name"];
            SCOPED_TRACE(sheet.name + "/" + name);
            const int x0 = sprite["x"], y0 = sprite["y"], width = sprite["width"], height = sprite["height"];
            const auto& border = sprite["border"];
            const bool sliced =
                border["x"] > 0.0 || border["y"] > 0.0 || border["z"] > 0.0 || border["w"] > 0.0;
            std::size_t clear = 0, solid = 0;
            std::map<std::uint32_t, std::size_t> colours;
            for (int y = y0; y < y0 + height; ++y) {
                for (int x = x0; x < x0 + width; ++x) {
                    const std::uint8_t* p = sheet.texture.At(x, y);
                    if (p[3] < 128) {
                        ++clear;
                        continue;
                    }
                    ++solid;
                    // Colours to 1/16th, so that the anti-aliased edge of one flat fill is that fill.
                    ++colours[(p[0] >> 4) | (p[1] >> 4) << 4 | (p[2] >> 4) << 8];
                }
            }
            const double area = static_cast<double>(width) * height;
            EXPECT_GT(solid / area, 0.05) << "next to nothing is drawn";
            if (sliced) {
                std::size_t largest = 0;
                for (const auto& [colour, count] : colours) largest = std::max(largest, count);
                EXPECT_LT(static_cast<double>(largest) / static_cast<double>(solid), 0.95)
                    << "a panel of one flat colour";
            } else {
                EXPECT_GT(clear / area, 0.05) << "an icon that fills its whole square: a box";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 50u);
}
