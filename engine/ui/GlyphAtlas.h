#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class UiTextures;

// Glyph bitmaps packed into coverage textures of the UI, one entry per font, glyph and pixel size,
// rasterised on first use. Pages are 1024 pixels square, rows bottom first; a full page starts a new one.
// The entries live in one open-addressed table made room for up front, and glyphs are rasterised into a
// kept bitmap, so a new glyph costs no allocation until the table has to grow (past kInitialRoom / 2
// glyphs) or a page is added.
class GlyphAtlas {
public:
    struct Entry {
        UiTextureId texture = kWhiteTexture;
        Rect uv;
        // The bitmap's rectangle in pixels relative to the pen position on the baseline (y up); empty
        // for glyphs without an outline.
        Rect box;
    };

    static constexpr std::size_t kInitialRoom = 1024;

    explicit GlyphAtlas(UiTextures& textures);

    Entry Get(const Font& font, int glyphIndex, int pixelSize);
    std::size_t GlyphCount() const { return _count; }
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

    struct Slot {
        std::uint64_t key = 0;
        bool used = false;
        Entry entry;
    };

    bool Place(int width, int height, Page*& page, int& x, int& y);
    Entry Make(const Font& font, int glyphIndex, int pixelSize);
    // The slot of `key`: its entry's, or the free one where it goes.
    Slot& SlotOf(std::uint64_t key);
    void Grow();

    UiTextures& _textures;
    std::vector<Page> _pages;
    std::vector<Slot> _slots;
    std::size_t _count = 0;
    GlyphBitmap _bitmap;
};

}  // namespace engine
