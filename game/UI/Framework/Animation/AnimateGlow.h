#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

// A glow sliding from one anchored position to another over and over, with half the delay before and
// after each pass; unscaled, paused while its object is inactive.
class AnimateGlow : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimateGlow";

    engine::Ref<engine::RectTransform> _glow;
    engine::Vector2 _startPosition{0.0f};
    engine::Vector2 _endPosition{0.0f};
    float _duration = 1;
    float _delay = 1;

    void Start() override { Animate(); }
    void Animate();

    template <class V>
    void Visit(V& v) {
        v("_glow", _glow);
        v("_startPosition", _startPosition);
        v("_endPosition", _endPosition);
        v("_duration", _duration);
        v("_delay", _delay);
    }

private:
    engine::Tween _anim;
};

}  // namespace game
