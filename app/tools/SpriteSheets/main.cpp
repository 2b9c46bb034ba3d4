#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/tools/SpriteSheets/SpriteSheetBuilder.h"

// sprite_sheets [--rasterizer PROGRAM] SOURCES OUTPUT: draws the SVG sprite sheet sources of SOURCES
// and writes each sheet's texture and document into OUTPUT.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::SpriteSheetBuilder::Options options;
    if (args.size() == 4 && args[0] == "--rasterizer") {
        options.rasterizer = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) {
        std::fputs("usage: sprite_sheets [--rasterizer PROGRAM] SOURCES OUTPUT\n", stderr);
        return 2;
    }
    try {
        app::SpriteSheetBuilder(options).Write(args[0], args[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sprite_sheets: %s\n", e.what());
        return 1;
    }
    return 0;
}
