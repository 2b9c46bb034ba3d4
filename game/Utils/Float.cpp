/*
 * Bobs by chaining tweens: each finished move starts the opposite one, until disabling completes
 * the running tween without its callback.
 */
#include "game/Utils/Float.h"

#include "engine/math/Vectors.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void Float::Awake() {
    _pos = GetTransform().LocalPosition();
}

void Float::OnEnable() {
    if (engine::ApproxEqual(_pos, engine::Vector3(0.0f))) return;
    GoUp();
}

void Float::OnDisable() {
    Stop();
}

void Float::GoUp() {
    // Targets derive from the height stored in Awake, so repeated swings do not drift: height 2
    // and step 0.5 alternate between 2.5 and 1.5.
    MoveTo(_pos.y + _step, &Float::GoDown);
}

void Float::GoDown() {
    MoveTo(_pos.y - _step, &Float::GoUp);
}

void Float::Stop() {
    engine::CompleteTweens(&GetTransform(), false);
}

void Float::MoveTo(float height, void (Float::*next)()) {
    // The tween is tagged with the transform; the component may go before it.
    const engine::Ref<Float> self(this);
    engine::TweenLocalMoveY(GetTransform(), height, _time).SetEase(_ease).OnComplete([self, next] {
        if (Float* bobbing = self.Get()) (bobbing->*next)();
    });
}

}  // namespace game
