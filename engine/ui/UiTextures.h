#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiMesh.h"

namespace engine {

// The textures the UI draws with, by number. A texture is either an image asset named by its content
// path (sprites; a backend loads it) or pixels made here (glyph atlases: one byte of coverage per
// pixel, changed as glyphs are added, with a version that counts the changes). Number 0 is plain white.
class UiTextures {
public:
    struct Texture {
        std::string name;
        int width = 0;
        int height = 0;
        // Coverage bytes, width × height, for textures made here; empty for image assets.
        std::vector<std::uint8_t> pixels;
        std::uint64_t version = 0;
    };

    UiTextures();

    // The number of the image asset `name` (registered on first use).
    UiTextureId Find(std::string_view name);
    // A new texture of `width` × `height` coverage bytes, all zero.
    UiTextureId CreateCoverage(std::string name, int width, int height);
    Texture& Get(UiTextureId id) { return _textures[id]; }
    const Texture& Get(UiTextureId id) const { return _textures[id]; }
    std::size_t Count() const { return _textures.size(); }

private:
    // Looks names up without making a string of them.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    std::vector<Texture> _textures;
    std::unordered_map<std::string, UiTextureId, NameHash, std::equal_to<>> _byName;
};

}  // namespace engine
