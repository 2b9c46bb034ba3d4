#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace app {

// Builds the sprite sheets of the content from their SVG sources. The source folder holds, per sheet,
// "<Sheet>.json" (SpriteSheetSource.h) and the folder "<Sheet>/" of the SVG files it names:
//
//   {"cell": 64, "pixelsPerUnit": 100,
//    "sprites": [{"name": "Icon_Coins", "svg": "Coins.svg"},
//                {"name": "Panel", "svg": "Panel.svg", "width": 48, "height": 48,
//                 "border": {"x": 16, "y": 16, "z": 16, "w": 16}}]}
//
// Each sprite is drawn at its size, and the sprites are packed into "<Sheet>.png" with a gutter whose
// inner pixel repeats the sprite's edge (so that filtering never reads a neighbour), beside the sheet
// document "<Sheet>.json" that the sprite library reads (engine/ui/SpriteLibrary.h), its sprites in the
// source's order.
class SpriteSheetBuilder {
public:
    struct Options {
        // The SVG renderer (SvgRasterizer.h).
        std::string rasterizer = "rsvg-convert";
        // 0: one per processor.
        int threads = 0;
        int padding = 1;
        // The content folder the sheets' textures are named in ("Sprites/<Sheet>.png").
        std::string textureFolder = "Sprites";
    };

    struct Sheet {
        std::string name;
        // The sheet document's JSON text.
        std::string document;
        engine::Bitmap texture;
    };

    SpriteSheetBuilder() = default;
    explicit SpriteSheetBuilder(Options options) : _options(std::move(options)) {}

    // Every sheet of `sources`, in the order of their names. Throws engine::Exception naming the source
    // file for a source that cannot be read or names an unknown member, a sprite without a name or SVG,
    // an SVG path that leaves the sheet's folder or names no file, a sprite name used twice (in one
    // sheet or two: sprite names are global), and an SVG that cannot be drawn.
    std::vector<Sheet> Build(const std::filesystem::path& sources) const;
    // Builds and writes each sheet's document and texture into `output` (made when missing). Throws as
    // Build, and when `output` already holds a sheet of the same name (one sheet, one source).
    std::vector<std::string> Write(const std::filesystem::path& sources,
                                   const std::filesystem::path& output) const;

private:
    Options _options;
};

}  // namespace app
