/*
 * Loops a strip with a single tween that is built on the first enable and then paused and resumed,
 * so a stopped strip goes on from where it stood. Awake has to run first, as it measures the start
 * and the travel distance.
 */
#include "game/Meta/LinearOffers/UI/ConveyorBeltView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

void ConveyorBeltView::Awake() {
    engine::RectTransform* belt = _belt.Get();
    if (!belt) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*belt);
    _originalPosition = belt->AnchoredPosition().y;
    const engine::RectTransform* tile = _beltSegment.Get();
    // The travel covers two whole tile steps, so the jump back at each restart puts tiles where
    // tiles stood: tiles 100 high with spacing 10 give 2 * 100 + 2 * 10 = 220.
    _offset = tile ? 2 * tile->GetRect().height : 0;
    if (const auto* layout = belt->GetObject().GetComponent<engine::VerticalLayoutGroup>())
        _offset += 2 * layout->Spacing();
}

void ConveyorBeltView::EnableAnimation() {
    engine::RectTransform* belt = _belt.Get();
    if (!belt) return;
    if (!_animation.IsValid()) {
        engine::Vector2 start = belt->AnchoredPosition();
        start.y = _originalPosition;
        belt->SetAnchoredPosition(start);
        _animation = engine::TweenAnchorPosY(*belt, _originalPosition + _offset, LoopTime)
                         .SetEase(engine::Ease::InOutQuad)
                         .SetLoops(-1, engine::LoopType::Restart)
                         .SetAutoKill(false);
        return;
    }
    _animation.Play();
}

void ConveyorBeltView::DisableAnimation() {
    if (_animation.IsValid()) _animation.Pause();
}

void ConveyorBeltView::OnDestroy() {
    if (_animation.IsValid()) _animation.Kill();
}

}  // namespace game
