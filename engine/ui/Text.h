#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;
class TextStyleSheet;

// What happens to lines that do not fit the rectangle's height.
enum class TextOverflow : std::uint8_t {
    Overflow = 0,  // drawn outside it
    Truncate = 1,  // left out
};
ENGINE_ENUM_NAMES(TextOverflow, Overflow, Truncate)

// A label: rich text (RichText.h) measured with the font's metrics, wrapped at its rectangle's width
// and aligned in it. Its preferred width is that of its longest line unwrapped, its preferred height
// that of its lines wrapped at its current width. A font, style or sprite that does not exist is
// reported once and drawn with the default font, unstyled, or as blank space.
class Text : public Graphic, public ILayoutElement {
public:
    static constexpr std::string_view TypeName = "Text";

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    // The font by name; empty: the default font.
    const std::string& FontName() const { return _font; }
    void SetFont(std::string name);
    std::shared_ptr<const Font> GetFont() const;
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    bool RichText() const { return _richText; }
    void SetRichText(bool value);
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool value);
    TextOverflow VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(TextOverflow overflow);
    // Multiplies the distance between lines.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    // The style sheet of `<style>` tags by name; empty: the UI system's default sheet.
    const std::string& StyleSheetName() const { return _styleSheet; }
    void SetStyleSheet(std::string name);
    // The sprite sheet of `<sprite=N>` tags; empty: the style sheet's.
    const std::string& SpriteSheetName() const { return _spriteSheet; }
    void SetSpriteSheet(std::string name);

    // The text without its markup, in runs.
    const RichTextDocument& Document();
    // The characters as placed in the current rectangle (box space: from its top-left corner, y up).
    const TextLayout& Layout();
    // The size of the text unwrapped, and its height wrapped at `width`.
    float GetPreferredWidth();
    float GetPreferredHeight(float width);
    // The id of the link under a screen point, or nothing.
    std::optional<std::string> FindLinkAt(const Vector2& screenPoint);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    void OnEnable() override;

    template <class V>
    void Visit(V& v) {
        Graphic::Visit(v);
        v("text", _text);
        v("font", _font);
        v("fontSize", _fontSize);
        v("alignment", _alignment);
        v("richText", _richText);
        v("wordWrap", _wordWrap);
        v("verticalOverflow", _verticalOverflow);
        v("lineSpacing", _lineSpacing);
        v("styleSheet", _styleSheet);
        v("spriteSheet", _spriteSheet);
    }

protected:
    void OnPopulateMesh(UiMesh& mesh, const Rect& rect, float scaleFactor) override;

private:
    struct LayoutKey {
        std::uint64_t version = 0;
        // UiSystem::TextLocaleVersion: the lines break anew when the language changes.
        std::uint64_t localeVersion = 0;
        float width = -1;
        float height = -1;
        bool wrap = false;
        bool truncate = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };

    void Changed();
    const TextLayout& LayoutFor(TextLayout& layout, LayoutKey& key, float width, float height, bool wrap,
                                bool truncate, TextAnchor alignment);
    TextLayoutSettings Settings() const;
    const SpriteSheet* Sprites() const;

    std::string _text;
    std::string _font;
    float _fontSize = 24;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wordWrap = true;
    TextOverflow _verticalOverflow = TextOverflow::Overflow;
    float _lineSpacing = 1;
    std::string _styleSheet;
    std::string _spriteSheet;

    // Caches, rebuilt when what they depend on changes (`_version` counts the changes).
    std::uint64_t _version = 1;
    std::uint64_t _documentVersion = 0;
    RichTextDocument _document;
    mutable std::shared_ptr<const Font> _fontCache;
    mutable std::uint64_t _fontVersion = 0;
    TextLayout _layout;
    LayoutKey _layoutKey;
    TextLayout _measure;
    LayoutKey _measureKey;
};

}  // namespace engine
