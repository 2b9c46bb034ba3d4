#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Font;
class UiTextures;

// Glyph bitmaps packed into coverage textures of the UI, one entry per font, glyph and pixel size,
// rasterised on first use. Pages are 1024 pixels square, rows bottom first; a full page starts a new one.
class GlyphAtlas {
public:
    struct Entry {
        UiTextureId texture = kWhiteTexture;
        Rect uv;
        // The bitmap's rectangle in pixels relative to the pen position on the baseline (y up); empty
        // for glyphs without an outline.
        Rect box;
    };

    explicit GlyphAtlas(UiTextures& textures) : _textures(textures) {}

    const Entry& Get(const Font& font, int glyphIndex, int pixelSize);
    std::size_t GlyphCount() const { return _entries.size(); }
    std::size_t PageCount() const { return _pages.size(); }

private:
    struct Page {
        UiTextureId texture;
        int cursorX = 0;
        int cursorY = 0;
        int rowHeight = 0;
    };
    static constexpr int kPageSize = 1024;
    static constexpr int kPadding = 1;

    bool Place(int width, int height, Page*& page, int& x, int& y);

    UiTextures& _textures;
    std::vector<Page> _pages;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace engine
