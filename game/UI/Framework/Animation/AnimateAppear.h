#pragma once

#include <functional>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Utils/OptionalValue/Optional.h"

namespace game {

// A panel's pop-in whenever its object becomes active (from 0.7 past the overshoot scale back to 1,
// the optional canvas group fading in meanwhile) and its pop-out on request, on unscaled time. A new
// appearing first jumps the running one to its end without its callbacks.
class AnimateAppear : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimateAppear";
    static constexpr float StartScale = 0.7f;
    using AnimationFinished = std::function<void()>;

    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::CanvasGroup> _fade;
    Optional<float> _overrideAppearTime;
    float _appearAnimationTime = 0.2f;
    float _fadeTime = 0.1f;
    float _scaleValue = 1.1f;

    float AppearTime() const { return _overrideAppearTime.Or(_appearAnimationTime); }
    float DisappearTime() const { return _appearAnimationTime; }

    void OnEnable() override;
    // Shrinks to 0.7 and fades out over half of the appear time, then calls `callback`; ends with it.
    engine::Task<void> Disappear(std::function<void()> callback);
    void SetActionInFinished(AnimationFinished animationFinished) {
        _animationFinished = std::move(animationFinished);
    }

    const engine::Tween& Animation() const { return _anim; }

    template <class V>
    void Visit(V& v) {
        v("_content", _content);
        v("_fade", _fade);
        v("_overrideAppearTime", _overrideAppearTime);
        v("_appearAnimationTime", _appearAnimationTime);
        v("_fadeTime", _fadeTime);
        v("_scaleValue", _scaleValue);
    }

private:
    engine::Transform& Content() const { return _content ? *_content : GetTransform(); }

    engine::Tween _anim;
    AnimationFinished _animationFinished;
};

}  // namespace game
