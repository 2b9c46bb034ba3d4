#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace game {

// A scale pulse about the start scale: up by `_delta`, down by it, and back, each a third of `_time`.
// z follows only with `_scaleZ`. Deactivating the object completes a running pulse.
class AnimateScale : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimateScale";

    float _delta = 0.1f;
    float _time = 0.3f;
    engine::Ease _ease = engine::Ease::Linear;
    bool _animateOnEnable = false;
    bool _scaleZ = false;
    bool _ignoreTimeScale = true;

    void Awake() override { _startScale = GetTransform().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { Complete(); }

    // Starts a pulse (a running one is completed first) and returns it.
    engine::Sequence Animate();
    void Complete();

    engine::Vector3 ScaleUp() const { return Shifted(_delta); }
    engine::Vector3 ScaleDown() const { return Shifted(-_delta); }
    const engine::Vector3& StartScale() const { return _startScale; }

    template <class V>
    void Visit(V& v) {
        v("_delta", _delta);
        v("_time", _time);
        v("_ease", _ease);
        v("_animateOnEnable", _animateOnEnable);
        v("_scaleZ", _scaleZ);
        v("_ignoreTimeScale", _ignoreTimeScale);
    }

private:
    engine::Vector3 Shifted(float delta) const {
        return {_startScale.x + delta, _startScale.y + delta,
                _scaleZ ? _startScale.z + delta : _startScale.z};
    }

    engine::Vector3 _startScale{1.0f};
    engine::Tween _anim;
};

}  // namespace game
