/*
 * Runs one star's endless pulse and switches its filled image. Setup may be called again: it stops
 * the previous pulse before starting a new one.
 */
#include "game/Meta/RateUs/UI/RateUsStar.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"

namespace game {

void RateUsStar::Setup(float scale, float scaleDuration, float delayDuration, float startDelayDuration,
                       engine::Ease ease, int index) {
    _scale = scale;
    _scaleDuration = scaleDuration;
    _delayDuration = delayDuration;
    _startDelayDuration = startDelayDuration;
    _ease = ease;
    _btn = GetObject().GetComponent<engine::Button>();
    // Also puts the scale back to 1, so the new pulse does not start from a half-grown star.
    StopAnimation();
    engine::Sequence sequence = engine::Sequence::Create(this);
    sequence.AppendInterval(_delayDuration);
    sequence.Append(
        engine::TweenScale(GetTransform(), engine::Vector3(_scale), _scaleDuration).SetEase(_ease));
    // Real time, so that the pulse keeps its pace whatever the game's time scale.
    sequence.SetLoops(-1, engine::LoopType::Yoyo)
        .SetDelay(_startDelayDuration * static_cast<float>(index))
        .SetUnscaled()
        .SetLink(GetObject());
    _fillTween = sequence;
}

engine::UiEvent<>* RateUsStar::OnClick() {
    // Looked up on demand, so this works before Setup; null means the object has no button.
    if (!_btn) _btn = GetObject().GetComponent<engine::Button>();
    return _btn ? &_btn->OnClick() : nullptr;
}

void RateUsStar::StopAnimation() {
    if (_fillTween.IsActive()) _fillTween.Kill();
    _fillTween = {};
    // A destroyed object's transform must not be touched.
    if (GetObject().IsAlive()) GetTransform().SetLocalScale(engine::Vector3(1.0f));
}

void RateUsStar::ChangeSprite(bool isFilled) {
    if (engine::SceneObject* filled = _filledStar.Get()) filled->SetActive(isFilled);
}

}  // namespace game
