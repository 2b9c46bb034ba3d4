/*
 * Ties a looping shake to the active state of its object: enabling builds the loop from the
 * current field values, disabling kills it through _anim. Each activation therefore begins with a
 * full pause.
 */
#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

// An idle jiggle: while its object is active, a rotation shake every `_shakeDelay` seconds of scaled time.
class AnimateJiggle : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimateJiggle";

    engine::Ref<engine::RectTransform> _rect;
    float _shakeDuration = 0.2f;
    float _shakeDelay = 1.5f;
    // Strength per axis; with only z set, the rectangle tilts within its own plane.
    engine::Vector3 _shakeStrength{0.0f, 0.0f, 10.0f};
    int _vibrato = 10;
    float _randomness = 90;

    void OnEnable() override { AnimateBubbleShake(); }
    void OnDisable() override { _anim.Kill(); }
    void AnimateBubbleShake();

    // Visitors reach only the fields named here, so a new tunable field must be added to the list
    // as well.
    template <class V>
    void Visit(V& v) {
        v("_rect", _rect);
        v("_shakeDuration", _shakeDuration);
        v("_shakeDelay", _shakeDelay);
        v("_shakeStrength", _shakeStrength);
        v("_vibrato", _vibrato);
        v("_randomness", _randomness);
    }

private:
    engine::Tween _anim;
};

}  // namespace game
