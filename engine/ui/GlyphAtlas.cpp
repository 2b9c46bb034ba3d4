/*
 * Turns a font, glyph and pixel size into a place in a coverage texture, rasterising on the first
 * request and answering later ones from a hash table. Get looks the key up and, on a miss, has
 * Make rasterise the glyph, reserve room through Place and copy the pixels in. Place fills a page
 * in rows from left to right and considers the last page only.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include "engine/ui/UiTextures.h"

namespace engine {

// Each glyph takes its size plus one pixel of padding on every side. On a fresh page a 10 x 12
// glyph lands at (1, 1), moves cursorX to 12 and makes the row 14 high. The second attempt runs on
// a new page, where anything that passed the size check fits. `page` points into _pages, so it
// holds only until the next page is added.
bool GlyphAtlas::Place(int width, int height, Page*& page, int& x, int& y) {
    if (width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!_pages.empty()) {
            Page& p = _pages.back();
            if (p.cursorX + width + 2 * kPadding > kPageSize) {
                p.cursorX = 0;
                p.cursorY += p.rowHeight;
                p.rowHeight = 0;
            }
            if (p.cursorY + height + 2 * kPadding <= kPageSize) {
                x = p.cursorX + kPadding;
                y = p.cursorY + kPadding;
                p.cursorX += width + 2 * kPadding;
                p.rowHeight = std::max(p.rowHeight, height + 2 * kPadding);
                page = &p;
                return true;
            }
        }
        _pages.push_back(
            {_textures.CreateCoverage("GlyphAtlas" + std::to_string(_pages.size()), kPageSize, kPageSize)});
    }
    return false;
}

GlyphAtlas::GlyphAtlas(UiTextures& textures) : _textures(textures), _slots(kInitialRoom) {}

GlyphAtlas::Slot& GlyphAtlas::SlotOf(std::uint64_t key) {
    // The finaliser of splitmix64 spreads the packed fields over the table's bits.
    std::uint64_t h = key;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    // The mask works only for a power of two, which kInitialRoom is and doubling keeps.
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask) {
        Slot& slot = _slots[i];
        if (!slot.used || slot.key == key) return slot;
    }
}

void GlyphAtlas::Grow() {
    std::vector<Slot> old(_slots.size() * 2);
    old.swap(_slots);
    // Slots depend on the table size, so each used one is probed afresh in the new table.
    for (const Slot& slot : old) {
        if (slot.used) SlotOf(slot.key) = slot;
    }
}

GlyphAtlas::Entry GlyphAtlas::Get(const Font& font, int glyphIndex, int pixelSize) {
    // Glyph index in bits 0-31, pixel size in 32-43, font id from 44 up; sizes must stay below
    // 4096 to be told apart.
    const std::uint64_t key = (static_cast<std::uint64_t>(font.Id()) << 44) |
                              (static_cast<std::uint64_t>(pixelSize & 0xFFF) << 32) |
                              static_cast<std::uint32_t>(glyphIndex);
    if (const Slot& found = SlotOf(key); found.used) return found.entry;
    const Entry entry = Make(font, glyphIndex, pixelSize);
    // At most half full, so that probes stay short and always end at a free slot.
    if (2 * (_count + 1) > _slots.size()) Grow();
    // Looked up again because Grow may have moved every slot.
    Slot& slot = SlotOf(key);
    slot.key = key;
    slot.used = true;
    slot.entry = entry;
    ++_count;
    return entry;
}

// A glyph without an outline, or too big for a page, gives the default entry with an empty box;
// Get caches that too.
GlyphAtlas::Entry GlyphAtlas::Make(const Font& font, int glyphIndex, int pixelSize) {
    Entry entry;
    GlyphBitmap& bitmap = _bitmap;
    Page* page = nullptr;
    int x = 0, y = 0;
    if (font.Rasterize(glyphIndex, static_cast<float>(pixelSize), bitmap) &&
        Place(bitmap.width, bitmap.height, page, x, y)) {
        UiTextures::Texture& texture = _textures.Get(page->texture);
        // Bitmap rows come top first; the texture keeps the bottom row first.
        for (int row = 0; row < bitmap.height; ++row) {
            const std::uint8_t* source = bitmap.pixels.data() + static_cast<std::size_t>(row * bitmap.width);
            // With y = 1 and height 12, source row 0 goes to texture row 12 and row 11 to row 1.
            std::uint8_t* target = texture.pixels.data() +
                                   static_cast<std::size_t>((y + bitmap.height - 1 - row) * kPageSize + x);
            std::copy(source, source + bitmap.width, target);
        }
        ++texture.version;
        const float size = static_cast<float>(kPageSize);
        entry.texture = page->texture;
        entry.uv = {static_cast<float>(x) / size, static_cast<float>(y) / size,
                    static_cast<float>(bitmap.width) / size, static_cast<float>(bitmap.height) / size};
        // The box starts at the bitmap's bottom edge: top 9 and height 12 give -3, three pixels
        // below the baseline.
        entry.box = {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top - bitmap.height),
                     static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    }
    return entry;
}

}  // namespace engine
