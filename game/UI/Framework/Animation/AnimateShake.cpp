/*
 * Keeps a chain of single shakes going: Play schedules the first ShakeStep, and each step starts a
 * shake and schedules the next. _isPlaying guards every link, so Stop breaks the chain. Shakes are
 * taken about the position recorded in Awake, which keeps offsets from adding up.
 */
#include "game/UI/Framework/Animation/AnimateShake.h"

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void AnimateShake::Awake() {
    if (engine::RectTransform* target = _target.Get()) _originalPosition = target->AnchoredPosition();
}

void AnimateShake::Play() {
    if (_isPlaying) return;
    _isPlaying = true;
    // The first wait is half the minimum delay, 1 s with the defaults.
    Schedule(_delayFrom * 0.5f);
}

void AnimateShake::Stop() {
    _isPlaying = false;
    _pendingStart.Kill();
    _shake.Kill();
    if (engine::RectTransform* target = _target.Get()) target->SetAnchoredPosition(_originalPosition);
}

void AnimateShake::Schedule(float delay) {
    if (!_isPlaying) return;
    _pendingStart.Kill();
    _pendingStart = engine::DelayedCall(delay, [this] { ShakeStep(); })
                        .SetUnscaled()
                        .SetLink(GetObject(), engine::LinkBehaviour::PauseOnDisablePlayOnEnable);
}

void AnimateShake::ShakeStep() {
    engine::RectTransform* target = _target.Get();
    if (!_isPlaying || !target) return;
    const float delay = engine::Random::Range(_delayFrom, _delayTo);
    const float strength = engine::Random::Range(0.9f, 1.1f);
    const float randomness = engine::Random::Range(0.8f, 1.2f);
    target->SetAnchoredPosition(_originalPosition);
    _shake.Complete();
    // With the defaults, strength falls between 5.4 and 6.6 and randomness between 72 and 108.
    _shake = engine::TweenShakeAnchorPos(*target, _duration, engine::Vector2(_strength * strength), _vibrato,
                                         _randomness * randomness, false, _fadeOut)
                 .SetUnscaled()
                 .SetLink(GetObject(), engine::LinkBehaviour::PauseOnDisablePlayOnEnable);
    // Adding the duration makes the delay count from the shake's end: a drawn 3 s means the next
    // starts 3.2 s from now.
    Schedule(delay + _duration);
}

}  // namespace game
