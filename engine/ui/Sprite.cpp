/*
 * Converts a sprite's pixel rectangle to texture coordinates and sprite references to and from
 * their names.
 */
#include "engine/ui/Sprite.h"

#include "engine/ui/SpriteLibrary.h"

namespace engine {

Rect Sprite::UvRect() const {
    if (textureSize.x <= 0 || textureSize.y <= 0) return {0, 0, 1, 1};
    // In a 512 by 256 texture, the rectangle (64, 0, 64, 64) becomes (0.125, 0, 0.125, 0.25).
    return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x,
            rect.height / textureSize.y};
}

std::string SerializedAs<SpritePtr>::Save(const SpritePtr& value, const SerializationContext&) {
    return value ? value->name : std::string();
}

void SerializedAs<SpritePtr>::Load(const std::string& name, SpritePtr& value, const SerializationContext&) {
    if (name.empty()) {
        value.reset();
        return;
    }
    if (SpriteLibrary* library = SpriteLibrary::TryCurrent()) {
        value = library->Get(name);
        return;
    }
    // With no library to ask, the name is kept so that saving writes it back.
    auto missing = std::make_shared<Sprite>();
    missing->name = name;
    value = std::move(missing);
}

}  // namespace engine
