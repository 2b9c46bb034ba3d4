#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderAssets.h"

namespace engine {
namespace {

SpriteRenderer::SpriteResolver& Resolver() {
    static SpriteRenderer::SpriteResolver resolver;
    return resolver;
}

// Counts the resolvers set: a shape looked up under an earlier one is looked up again.
std::uint64_t& ResolverGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

}  // namespace

void SpriteRenderer::SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
    ++ResolverGeneration();
}

void SpriteRenderer::SetSprite(std::string name) {
    if (name == _sprite) return;
    _sprite = std::move(name);
    _shapeGeneration = 0;
}

const std::optional<SpriteShape>& SpriteRenderer::Shape() const {
    static const std::optional<SpriteShape> none;
    if (_sprite.empty() || !Resolver()) return none;
    // Culling asks for the bounds of every sprite of every camera each frame: a found shape is kept,
    // and one not found yet is asked for again.
    if (_shapeGeneration != ResolverGeneration() || !_shape) {
        _shape = Resolver()(_sprite);
        _shapeGeneration = ResolverGeneration();
    }
    return _shape;
}

Bounds SpriteRenderer::SpriteBounds() const {
    const std::optional<SpriteShape>& shape = Shape();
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
