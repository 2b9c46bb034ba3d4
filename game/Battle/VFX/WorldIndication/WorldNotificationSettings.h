#pragma once

#include "engine/math/Vectors.h"
#include "engine/tween/Ease.h"

namespace game {

// How one kind of world notification moves, grows and lasts.
struct WorldNotificationSettings {
    float moveDistance = 1;  // world units upward
    float positionRandomShiftX = 0;
    float positionRandomShiftZ = 0;
    float duration = 1;  // seconds of display and of the tweens
    float scale = 1;     // the uniform scale it grows or shrinks to from 1
    engine::Ease moveEase = engine::Ease::Linear;
    engine::Ease scaleEase = engine::Ease::Linear;
    engine::Vector3 startOffset{0, 0, 0};
    float lifetimeExtension = 0;  // seconds

    template <class V>
    void Visit(V& v) {
        v("moveDistance", moveDistance);
        v("positionRandomShiftX", positionRandomShiftX);
        v("positionRandomShiftZ", positionRandomShiftZ);
        v("duration", duration);
        v("scale", scale);
        v("moveEase", moveEase);
        v("scaleEase", scaleEase);
        v("startOffset", startOffset);
        v("lifetimeExtension", lifetimeExtension);
    }
};

}  // namespace game
