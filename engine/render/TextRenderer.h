#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class TextAlignment : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};
ENGINE_ENUM_NAMES(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// A text drawn in the world: its string, font (by name), size, colour and alignment about its
// object's position. The glyphs are the backend's to lay out; the bounds are the object's point.
class TextRenderer : public Renderer {
public:
    static constexpr std::string_view TypeName = "TextRenderer";

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& Font() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

    Bounds LocalBounds() const override { return Bounds(); }
    void Awake() override;

    template <class V>
    void Visit(V& v) {
        Renderer::Visit(v);
        v("text", _text);
        v("font", _font);
        v("fontSize", _fontSize);
        v("color", _color);
        v("alignment", _alignment);
    }

private:
    std::string _text;
    std::string _font;
    float _fontSize = 36;
    Color _color = Color::White();
    TextAlignment _alignment = TextAlignment::Center;
};

}  // namespace engine
