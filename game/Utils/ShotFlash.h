#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A muzzle flash: its sprite gains `_maxSaturation` of alpha and grows over `_appearDuration`, then
// loses it and shrinks over `_disappearDuration`; the object is destroyed when both have passed,
// whatever its alpha then. A phase of no duration changes nothing.
class ShotFlash : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ShotFlash";

    float _appearDuration = 0;
    float _disappearDuration = 0;
    engine::Ref<engine::SpriteRenderer> _sprite;
    float _maxSaturation = 0;
    float _scaleOnAppear = 0;
    float _scaleOnDisappear = 0;

    void Awake() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_appearDuration", _appearDuration);
        v("_disappearDuration", _disappearDuration);
        v("_sprite", _sprite);
        v("_maxSaturation", _maxSaturation);
        v("_scaleOnAppear", _scaleOnAppear);
        v("_scaleOnDisappear", _scaleOnDisappear);
    }

private:
    // The local scale on creation.
    engine::Vector3 _scale{1.0f};
    float _timePassed = 0;
};

}  // namespace game
