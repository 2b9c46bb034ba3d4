#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Finds the sprites a content pack asks for that none of its sheets has, so that the build fails on
// them instead of the game drawing plain boxes: every template, scene and data asset of the pack is
// read as the game reads it (each sprite field looked up in the pack's "Sprites/<Sheet>.json"). The
// game's types must be registered (GameTypes::Register).
class SpriteReferenceCheck {
public:
    struct Missing {
        // The content file that asks, relative to the pack ("Templates/HudScreen.json").
        std::string file;
        std::string sprite;
        friend bool operator==(const Missing&, const Missing&) = default;
    };

    // In the files' path order, each sprite once per file. Throws engine::Exception naming the file for
    // content that cannot be read at all.
    static std::vector<Missing> Run(const std::filesystem::path& pack);
    // "Templates/HudScreen.json asks for the sprite \"Icon_Nope\", which no sheet of Sprites/ has".
    static std::string Describe(const Missing& missing);
};

}  // namespace app
