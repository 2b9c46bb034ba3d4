#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

// A speech bubble that pops in (from its start scale past the maximum to its final scale), waits, and
// tells its owner it is done; and that shrinks back out on request. Unscaled time.
class AnimatedBubbleBase : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimatedBubbleBase";

    engine::Ref<engine::Transform> _content;
    float _delayBeforeAppear = 0;
    float _appearAnimationTime = 0.2f;
    float _startScaleValue = 0.7f;
    float _maxScaleValue = 1.1f;
    float _finalScaleValue = 1;
    float _awaitTimeBeforeFinish = 0;
    float _delayBeforeDisappear = 0;

    float AppearTime() const { return _appearAnimationTime; }
    float DisappearTime() const { return _appearAnimationTime; }

    // Hidden at scale zero, the running animation killed.
    void Prepare();
    void Appear();
    // Does not kill a running appearing first.
    void Disappear(std::function<void()> callback);
    void SetActionInFinished(std::function<void()> animationFinished) {
        _animationFinished = std::move(animationFinished);
    }

    template <class V>
    void Visit(V& v) {
        v("_content", _content);
        v("_delayBeforeAppear", _delayBeforeAppear);
        v("_appearAnimationTime", _appearAnimationTime);
        v("_startScaleValue", _startScaleValue);
        v("_maxScaleValue", _maxScaleValue);
        v("_finalScaleValue", _finalScaleValue);
        v("_awaitTimeBeforeFinish", _awaitTimeBeforeFinish);
        v("_delayBeforeDisappear", _delayBeforeDisappear);
    }

private:
    engine::Transform& Content() const { return _content ? *_content : GetTransform(); }

    std::function<void()> _animationFinished;
    engine::Tween _anim;
};

}  // namespace game
