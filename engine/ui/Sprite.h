#pragma once

#include <memory>
#include <string>

#include "engine/math/Fwd.h"
#include "engine/math/Rect.h"
#include "engine/serialization/Visitor.h"

namespace engine {

// A picture: a rectangle of a texture (in pixels, origin at the texture's bottom-left corner), with the
// borders that stay unscaled when it is drawn sliced. Immutable once made; shared by every image that
// shows it. Sprites come from sprite sheets of the content (SpriteLibrary.h) or are made in code.
struct Sprite {
    std::string name;
    // The image asset it is cut from; empty: plain white (a sprite that could not be found).
    std::string texture;
    Rect rect{0, 0, 100, 100};
    // Size of the whole texture in pixels; zero: the sprite is the whole texture.
    Vector2 textureSize{0.0f};
    // Left, bottom, right and top border widths in pixels.
    Vector4 border{0.0f};
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // The sprite's rectangle in texture coordinates (0 to 1).
    Rect UvRect() const;
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // False for the stand-in of a sprite that does not exist.
    bool IsMissing() const { return texture.empty(); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite field is stored as the sprite's name ("" for none) and found through the sprite library
// when read; a name the library does not know is reported once and read as a blank stand-in that
// keeps the name.
template <>
struct SerializedAs<SpritePtr> {
    using Form = std::string;
    static std::string Save(const SpritePtr& value, const SerializationContext& context);
    static void Load(const std::string& name, SpritePtr& value, const SerializationContext& context);
};

}  // namespace engine
