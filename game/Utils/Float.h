#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace game {

// Bobbing: swings its object's local height between the remembered height + `_step` and - `_step`,
// `_time` seconds each way with `_ease`, while enabled. An object whose local position is the zero
// vector (at its parent's origin) does not bob. The horizontal position is never touched.
class Float : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Float";

    float _step = 0;
    float _time = 0;
    engine::Ease _ease = engine::Ease::Unset;

    void GoUp();
    void GoDown();
    // Ends the swing: its running tweens jump to their end height without starting the next move.
    void Stop();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("_step", _step);
        v("_time", _time);
        v("_ease", _ease);
    }

private:
    void MoveTo(float height, void (Float::*next)());

    engine::Vector3 _pos{0.0f};
};

}  // namespace game
