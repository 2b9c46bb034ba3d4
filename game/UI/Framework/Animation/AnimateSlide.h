#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// A slide of a panel to `_endPosition` and back to where it was made, fading the optional canvas group
// from 0 to 1 each way (the way back too), on unscaled time.
class AnimateSlide : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimateSlide";

    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::CanvasGroup> _fade;
    engine::Vector2 _endPosition{0.0f};
    float _appearAnimationTime = 0.2f;
    float _fadeTime = 0.1f;
    float _delay = 0;
    bool _animateOnEnable = false;

    void Awake() override;
    void OnEnable() override;

    // To the end position over 2/3 of the appear time after the delay.
    void AnimateAppear();
    // Back to the start over 1/3 of the appear time at once.
    void AnimateDisappear();

    const engine::Vector2& StartPosition() const { return _startPosition; }

    template <class V>
    void Visit(V& v) {
        v("_content", _content);
        v("_fade", _fade);
        v("_endPosition", _endPosition);
        v("_appearAnimationTime", _appearAnimationTime);
        v("_fadeTime", _fadeTime);
        v("_delay", _delay);
        v("_animateOnEnable", _animateOnEnable);
    }

private:
    void Animate(engine::Vector2 position, float duration, float delay, float fadeValue, float fadeTime);

    engine::Vector2 _startPosition{0.0f};
    engine::Tween _anim;
};

}  // namespace game
