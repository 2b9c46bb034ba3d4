#pragma once

#include <functional>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// A full-screen fade and scale in on every activation and out on request, on unscaled time.
class AnimateAppearFullScreen : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimateAppearFullScreen";

    engine::Ref<engine::CanvasGroup> _content;
    float _appearDuration = 0.15f;
    float _disappearDuration = 0.1f;
    float _startScale = 0.85f;

    void OnEnable() override { AnimateAppear(); }
    void AnimateAppear();
    engine::Task<void> AnimateDisappear(std::function<void()> callback);
    // Deactivates `window` once `appear` (its animation, when it has one) has faded it out, at once
    // without one; a window destroyed meanwhile is left alone.
    static void HideWindow(AnimateAppearFullScreen* appear, engine::SceneObject& window);

    template <class V>
    void Visit(V& v) {
        v("_content", _content);
        v("_appearDuration", _appearDuration);
        v("_disappearDuration", _disappearDuration);
        v("_startScale", _startScale);
    }

private:
    engine::Tween _anim;
};

}  // namespace game
