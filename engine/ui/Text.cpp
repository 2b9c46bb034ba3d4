/*
 * Turns a label's text and settings into textured quads, doing the work lazily through
 * version-checked caches. A setter that changes what is parsed or measured raises _version;
 * Document() parses again when its own version lags behind, and LayoutFor() rebuilds a layout when
 * its key differs. Two layouts are kept, so measuring does not disturb drawing: _layout for the
 * current rectangle and _measure for other sizes. OnPopulateMesh and FindLinkAt read _document
 * directly, which is current only because they call Layout() first.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/TextStyleSheet.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTextures.h"

namespace engine {

// _version starts at 1 while _documentVersion and the layout keys start at 0, so the first request
// finds its cache stale even if no setter ever ran.
void Text::Changed() {
    ++_version;
    SetAllDirty();
}

void Text::SetText(std::string_view text) {
    if (_text == text) return;
    // In place: a label refilled with texts of similar length keeps its buffer.
    _text.assign(text);
    Changed();
}

void Text::SetFont(std::string name) {
    if (_font == name) return;
    _font = std::move(name);
    // GetFont looks a name up only while the cache is empty, so without this the label would keep
    // its old font.
    _fontCache.reset();
    Changed();
}

void Text::SetFontSize(float size) {
    size = std::max(size, 0.0f);
    if (_fontSize == size) return;
    _fontSize = size;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (_alignment == alignment) return;
    _alignment = alignment;
    // No new version: the alignment is part of LayoutKey, so the placed layout is rebuilt while
    // the parsed document and the measured sizes, which do not depend on it, stay valid.
    SetVerticesDirty();
}

void Text::SetRichText(bool value) {
    if (_richText == value) return;
    _richText = value;
    Changed();
}

void Text::SetWordWrap(bool value) {
    if (_wordWrap == value) return;
    _wordWrap = value;
    Changed();
}

void Text::SetVerticalOverflow(TextOverflow overflow) {
    if (_verticalOverflow == overflow) return;
    _verticalOverflow = overflow;
    // As with the alignment, the key carries this setting, and the preferred height is taken
    // before truncation.
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (_lineSpacing == spacing) return;
    _lineSpacing = spacing;
    Changed();
}

void Text::SetStyleSheet(std::string name) {
    if (_styleSheet == name) return;
    _styleSheet = std::move(name);
    Changed();
}

void Text::SetSpriteSheet(std::string name) {
    if (_spriteSheet == name) return;
    _spriteSheet = std::move(name);
    Changed();
}

void Text::OnEnable() {
    // Fields may have been read from a document without the setters.
    ++_version;
    _fontCache.reset();
    Graphic::OnEnable();
}

std::shared_ptr<const Font> Text::GetFont() const {
    if (!_fontCache) {
        if (FontLibrary* fonts = FontLibrary::TryCurrent()) {
            _fontCache = fonts->Get(_font);
        } else {
            // Without a font library, labels share one box font. It is cached like a named one, so
            // this label keeps it until SetFont or OnEnable empties the cache.
            static const std::shared_ptr<const Font> boxes = Font::CreateBoxFont("Boxes");
            _fontCache = boxes;
        }
    }
    return _fontCache;
}

// The returned reference is to the member that is parsed into again after a change, so runs and
// links taken from it must not be held across a setter and the next request.
const RichTextDocument& Text::Document() {
    if (_documentVersion != _version) {
        RichTextParser::Options options;
        options.richText = _richText;
        if (UiSystem* ui = UiSystem::TryCurrent()) {
            options.styles = _styleSheet.empty() ? &ui->DefaultStyleSheet() : &ui->GetStyleSheet(_styleSheet);
            options.missing = &ui->Missing();
        }
        RichTextParser::Parse(_text, options, _document);
        _documentVersion = _version;
    }
    return _document;
}

// Picks the label's own sheet first, then the one its style sheet names. Null when neither gives a
// name or a library or UI system is absent.
const SpriteSheet* Text::Sprites() const {
    SpriteLibrary* library = SpriteLibrary::TryCurrent();
    UiSystem* ui = UiSystem::TryCurrent();
    if (!library || !ui) return nullptr;
    std::string_view name = _spriteSheet;
    if (name.empty()) {
        const TextStyleSheet& styles =
            _styleSheet.empty() ? ui->DefaultStyleSheet() : ui->GetStyleSheet(_styleSheet);
        name = styles.SpriteSheet();
    }
    return name.empty() ? nullptr : library->GetSheet(name);
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings settings;
    // The raw pointer outlives the returned shared_ptr because _fontCache also holds the font.
    settings.font = GetFont().get();
    settings.fontSize = _fontSize;
    settings.lineSpacing = _lineSpacing;
    return settings;
}

const TextLayout& Text::LayoutFor(TextLayout& layout, LayoutKey& key, float width, float height, bool wrap,
                                  bool truncate, TextAnchor alignment) {
    // Must come before the layout is used: it brings _document to the current _version, and the
    // run indices stored in the glyphs refer to that document.
    const RichTextDocument& document = Document();
    UiSystem* ui = UiSystem::TryCurrent();
    const LayoutKey wanted{_version, ui ? ui->TextLocaleVersion() : 0, width, height, wrap, truncate,
                           alignment};
    if (key == wanted) return layout;
    TextLayoutSettings settings = Settings();
    if (ui) settings.lineBreaker = &ui->TextBreaker();
    settings.width = width;
    settings.height = height;
    settings.wrap = wrap;
    settings.truncate = truncate;
    settings.alignment = alignment;
    bool hasSprites = false;
    // The sprite sheet is looked up only when some run needs it; plain text skips the search.
    for (const RichTextRun& run : document.runs) hasSprites = hasSprites || run.sprite >= 0;
    if (hasSprites) settings.sprites = Sprites();
    layout.Build(document, settings);
    key = wanted;
    return layout;
}

const TextLayout& Text::Layout() {
    const Rect rect = GetRectTransform().GetRect();
    return LayoutFor(_layout, _layoutKey, rect.width, rect.height, _wordWrap,
                     _verticalOverflow == TextOverflow::Truncate, _alignment);
}

float Text::GetPreferredWidth() {
    // Zero width without wrapping means no limit, so only explicit line breaks end a line and
    // Size().x is the longest of them.
    return LayoutFor(_measure, _measureKey, 0, 0, false, false, TextAnchor::UpperLeft).Size().x;
}

float Text::GetPreferredHeight(float width) {
    const Rect rect = GetRectTransform().GetRect();
    // At the current width the drawn layout already has the answer, since Size() ignores alignment
    // and truncation. Using it also leaves the unwrapped measurement in _measure intact.
    if (width == rect.width) return Layout().Size().y;
    return LayoutFor(_measure, _measureKey, width, 0, _wordWrap, false, TextAnchor::UpperLeft).Size().y;
}

float Text::PreferredWidth() const {
    // The layout interface asks through const methods, while measuring fills the caches; the cast
    // lets both share one implementation.
    return const_cast<Text*>(this)->GetPreferredWidth();
}

float Text::PreferredHeight() const {
    Text& self = *const_cast<Text*>(this);
    return self.GetPreferredHeight(self.GetRectTransform().GetRect().width);
}

std::optional<std::string> Text::FindLinkAt(const Vector2& screenPoint) {
    const RectTransform& rect = GetRectTransform();
    const Vector3 local = rect.InverseTransformPoint(Vector3(screenPoint, 0));
    const Rect r = rect.GetRect();
    // Moves the point into box space, whose origin is the rectangle's top-left corner. With XMin
    // -50 and YMax 20, the local point (-40, 10) becomes (10, -10).
    const int link = Layout().LinkAt({local.x - r.XMin(), local.y - r.YMax()});
    if (link < 0 || link >= static_cast<int>(_document.links.size())) return std::nullopt;
    return _document.links[static_cast<std::size_t>(link)];
}

void Text::OnPopulateMesh(UiMesh& mesh, const Rect& rect, float scaleFactor) {
    const TextLayout& layout = Layout();
    UiSystem* ui = UiSystem::TryCurrent();
    // The glyph atlas and textures belong to the UI system, so nothing can be drawn without one.
    if (!ui || layout.Glyphs().empty()) return;
    const RichTextDocument& document = _document;
    const Font& font = *GetFont();
    const float scale = scaleFactor > 0 ? scaleFactor : 1.0f;
    const Vector2 origin{rect.XMin(), rect.YMax()};
    const Color base = GetColor();
    // A run's colour replaces the label's, but the alphas multiply: a run at 0.5 in a label at 0.5
    // is drawn at 0.25, so fading the label fades coloured runs too.
    auto colorOf = [&](const RichTextRun& run) {
        if (!run.hasColor) return base;
        Color c = run.color;
        c.a *= base.a;
        return c;
    };
    // An upper bound: sprites that cannot be found and glyphs with an empty bitmap are counted
    // here but add no quad.
    std::size_t quads = layout.Underlines().size();
    for (const LaidOutGlyph& g : layout.Glyphs()) quads += g.visible ? 1 : 0;
    mesh.ReserveQuads(quads);
    const SpriteSheet* sprites = nullptr;
    bool spritesLooked = false;
    for (const LaidOutGlyph& g : layout.Glyphs()) {
        if (!g.visible) continue;
        const RichTextRun& run = document.runs[g.run];
        if (run.sprite >= 0) {
            if (!spritesLooked) {
                sprites = Sprites();
                spritesLooked = true;
            }
            // The layout has already reserved an em square for such a sprite, so skipping it
            // leaves a gap and the following text does not move.
            if (!sprites || run.sprite >= static_cast<int>(sprites->sprites.size())) {
                if (sprites) {
                    ui->Sprites().Missing().Report(
                        "sprite", sprites->name + "[" + std::to_string(run.sprite) + "]", "left blank");
                }
                continue;
            }
            const Sprite& sprite = *sprites->sprites[static_cast<std::size_t>(run.sprite)];
            // At size 20 the sprite reaches from 2 below the baseline to 18 above it.
            const float bottom = TextLayout::kSpriteBottom * g.size;
            mesh.SetTexture(sprite.IsMissing() ? kWhiteTexture : ui->Textures().Find(sprite.texture));
            // Sprites keep their own colours, only the alpha follows the text.
            mesh.AddQuad(Rect(origin.x + g.origin.x, origin.y + g.origin.y + bottom, g.advance,
                              TextLayout::kSpriteHeight * g.size),
                         sprite.UvRect(), Color(1, 1, 1, colorOf(run).a));
            continue;
        }
        // Glyphs are rasterised at their size on screen, in whole pixels: size 24 at scale 1.5
        // asks for 36. The clamp keeps tiny text at one pixel or more and bounds huge text.
        const int pixelSize = std::clamp(static_cast<int>(std::lround(g.size * scale)), 1, 4095);
        const GlyphAtlas::Entry& entry =
            ui->Glyphs().Get(font, font.Glyph(g.character).glyphIndex, pixelSize);
        if (entry.box.width <= 0) continue;
        // The bitmap was made at the rounded pixel size; scale it back to this glyph's size.
        const float k = g.size / static_cast<float>(pixelSize);
        mesh.SetTexture(entry.texture);
        mesh.AddQuad(Rect(origin.x + g.origin.x + entry.box.x * k, origin.y + g.origin.y + entry.box.y * k,
                          entry.box.width * k, entry.box.height * k),
                     entry.uv, colorOf(run));
    }
    // Underlines are plain white quads tinted by colour, added after the glyphs so the texture is
    // switched once for all of them.
    mesh.SetTexture(kWhiteTexture);
    for (const TextSpanBox& underline : layout.Underlines()) {
        const Rect& r = underline.rect;
        mesh.AddQuad(Rect(origin.x + r.x, origin.y + r.y, r.width, r.height), Rect(0, 0, 1, 1),
                     colorOf(document.runs[static_cast<std::size_t>(underline.index)]));
    }
}

}  // namespace engine
