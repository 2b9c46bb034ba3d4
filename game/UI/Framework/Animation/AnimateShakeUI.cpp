/*
 * Builds and tears down an endless shake-and-hop tween on one transform. Activate starts from
 * Stop, so a second call replaces the loop rather than adding to it.
 */
#include "game/UI/Framework/Animation/AnimateShakeUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimateShakeUI::Activate() {
    Stop();
    engine::Transform* transform = _transform.Get();
    if (!transform) return;
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.AppendInterval(_delay);
    // The hop joins this shake, so with the default 0.5 s each they take 0.5 s together, and the
    // 0.5 s pause makes a 1 s round.
    sequence.Append(engine::TweenShakeRotation(*transform, _chestShakeDuration,
                                               engine::Vector3(_chestShakeStrength), _shakeVibration,
                                               _shakeRandomness, true));
    sequence.Join(engine::TweenLocalJump(*transform, engine::Vector3(0.0f), _shakeJumpPower, _numJumps,
                                         _chestJumpDuration));
    sequence.AppendInterval(_shakeInterval);
    sequence.SetLoops(-1).SetLink(GetObject());
    _anim = sequence;
}

void AnimateShakeUI::Stop() {
    if (engine::Transform* transform = _transform.Get()) {
        // The rest pose is fixed, not remembered: any other local offset is lost here.
        transform->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        transform->SetLocalPosition(engine::Vector3(0.0f));
    }
    _anim.Kill();
}

}  // namespace game
