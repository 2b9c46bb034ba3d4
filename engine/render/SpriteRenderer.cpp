#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderAssets.h"

namespace engine {
namespace {

SpriteRenderer::SpriteResolver& Resolver() {
    static SpriteRenderer::SpriteResolver resolver;
    return resolver;
}

}  // namespace

void SpriteRenderer::SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
}

void SpriteRenderer::SetSprite(std::string name) {
    _sprite = std::move(name);
}

std::optional<SpriteShape> SpriteRenderer::Shape() const {
    if (_sprite.empty() || !Resolver()) return std::nullopt;
    return Resolver()(_sprite);
}

Bounds SpriteRenderer::SpriteBounds() const {
    const auto shape = Shape();
    if (!shape) return Bounds();
    const Vector2 center = (Vector2(0.5f) - shape->pivot) * shape->size;
    return Bounds(Vector3(center, 0.0f), Vector3(shape->size, 0.0f));
}

void SpriteRenderer::Awake() {
    // Sprites draw with the built-in transparent material unless given their own.
    if (RenderAssets* assets = RenderAssets::TryCurrent(); assets && !SharedMaterial())
        SetSharedMaterial(assets->LoadMaterial("Sprites-Default"));
}

}  // namespace engine
