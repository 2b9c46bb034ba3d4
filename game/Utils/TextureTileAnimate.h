#pragma once

#include <string_view>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Utils/MaterialInstance.h"

namespace game {

// Scrolls the main texture of its object's mesh renderer: every frame the offset of the renderer's own
// material instance is (0, game time x `_scrollSpeed`).
class TextureTileAnimate : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TextureTileAnimate";

    float _scrollSpeed = 50;
    // The mesh renderer of the same object, taken at start.
    engine::Ref<engine::MeshRenderer> rend;

    void Start() override;
    // Throws InvalidOperationException when the object has no mesh renderer with a material.
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_scrollSpeed", _scrollSpeed);
    }

private:
    MaterialInstance _material;
};

}  // namespace game
