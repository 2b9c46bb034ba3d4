#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

// What a sprite renderer needs to know of a sprite: its size in world units, its pivot (0 to 1 from
// the bottom-left corner), its texture and its rectangle there (texture coordinates).
struct SpriteShape {
    Vector2 size{0.0f};
    Vector2 pivot{0.5f, 0.5f};
    std::string texture;
    Rect uv{0, 0, 1, 1};
};

// Draws a sprite, named as the sprite library names it, as a quad in its object's XY plane, tinted
// by its colour. The sprites themselves belong to the sprite library; the function set with
// SetSpriteResolver describes them here (without one, or for a name it does not know, a sprite has
// no size).
class SpriteRenderer : public Renderer {
public:
    static constexpr std::string_view TypeName = "SpriteRenderer";
    using SpriteResolver = std::function<std::optional<SpriteShape>(std::string_view name)>;

    static void SetSpriteResolver(SpriteResolver resolver);

    const std::string& Sprite() const { return _sprite; }
    // "" for none.
    void SetSprite(std::string name);
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    // The sprite's own box (size and pivot, in world units, before the object's transform); empty
    // without a sprite.
    Bounds SpriteBounds() const;
    // The sprite as the resolver describes it, looked up once for the name and the resolver (again
    // while it is not found); none without a sprite or a resolver.
    const std::optional<SpriteShape>& Shape() const;

    Bounds LocalBounds() const override { return SpriteBounds(); }
    void Awake() override;

    template <class V>
    void Visit(V& v) {
        Renderer::Visit(v);
        v("sprite", _sprite);
        v("color", _color);
        v("flipX", _flipX);
        v("flipY", _flipY);
    }

private:
    std::string _sprite;
    mutable std::optional<SpriteShape> _shape;
    // The resolver generation the shape was looked up under; 0: not looked up.
    mutable std::uint64_t _shapeGeneration = 0;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace engine
