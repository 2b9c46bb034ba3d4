#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace game {

// A glow sliding like AnimateGlow's, between the local positions of two marker rectangles: the start
// read at each pass, the end once when the loop is built.
class AnimateGlowTransformPoint : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimateGlowTransformPoint";

    engine::Ref<engine::RectTransform> _glow;
    engine::Ref<engine::RectTransform> _startPosition;
    engine::Ref<engine::RectTransform> _endPosition;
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
