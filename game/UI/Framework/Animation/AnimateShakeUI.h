#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

// A chest's idle wobble: after `_delay`, a rotation shake joined with hops in place, then a pause, over
// and over in scaled time, until it is stopped or its object deactivated.
class AnimateShakeUI : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimateShakeUI";

    engine::Ref<engine::Transform> _transform;
    float _chestShakeDuration = 0.5f;
    float _chestJumpDuration = 0.5f;
    float _chestShakeStrength = 5;
    int _shakeVibration = 10;
    float _shakeRandomness = 90;
    float _shakeJumpPower = 1;
    float _delay = 0;
    float _shakeInterval = 0.5f;
    int _numJumps = 1;

    void Activate();
    // Back to no rotation at the local origin, the loop killed.
    void Stop();
    void OnDisable() override { Stop(); }

    template <class V>
    void Visit(V& v) {
        v("_transform", _transform);
        v("_chestShakeDuration", _chestShakeDuration);
        v("_chestJumpDuration", _chestJumpDuration);
        v("_chestShakeStrength", _chestShakeStrength);
        v("_shakeVibration", _shakeVibration);
        v("_shakeRandomness", _shakeRandomness);
        v("_shakeJumpPower", _shakeJumpPower);
        v("_delay", _delay);
        v("_shakeInterval", _shakeInterval);
        v("_numJumps", _numJumps);
    }

private:
    engine::Tween _anim;
};

}  // namespace game
