/*
 * Derives the offset from the total time instead of adding per frame, so speed doesn't depend on
 * frame rate; Update relies on Start's renderer.
 */
#include "game/Utils/TextureTileAnimate.h"

#include "engine/core/Time.h"
#include "game/Utils/RequiredReference.h"

namespace game {

void TextureTileAnimate::Start() {
    rend = GetComponent<engine::MeshRenderer>();
}

void TextureTileAnimate::Update() {
    engine::Material& material = _material.Of(Required(rend, "rend", *this));
    const float offset = static_cast<float>(engine::Time::TimeSinceStart()) * _scrollSpeed;
    material.SetMainTextureOffset(engine::Vector2(0.0f, offset));
}

}  // namespace game
