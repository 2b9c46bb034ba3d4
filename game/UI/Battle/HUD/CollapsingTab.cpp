/*
 * Slides a tab between its own top anchor and a folded height, and keeps one flag for which of the
 * two it is in. Button clicks, swipes and a revive all end in Collapse, which toggles the flag, so
 * callers that want a given state check it first. Start does not look at the lock;
 * CheckCollapseEnabled does, and while the lock is closed it repeats the check on tutorial steps.
 */
#include "game/UI/Battle/HUD/CollapsingTab.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

void CollapsingTab::Inject(engine::IPublisher<UpgradesTabCollapsed>& collapsedPublisher,
                           ILocksResolver& locksResolver,
                           engine::ISubscriber<TutorialStepUpdated>& tutorialSubscriber,
                           engine::ISubscriber<PlayerReviveEvent>& reviveSubscriber,
                           const engine::InputSystem* input) {
    _collapsedPublisher = &collapsedPublisher;
    _locksResolver = &locksResolver;
    _tutorialSubscriber = &tutorialSubscriber;
    _reviveSubscriber = &reviveSubscriber;
    _input = input;
}

void CollapsingTab::Start() {
    // Read before any tween moves the tab, since this is where unfolding returns to.
    if (engine::RectTransform* tab = _tab.Get()) _tabAnchor = tab->AnchorMax();
    if (_input)
        _swipeDetector.emplace(
            *_input, [this](SwipeDirection d) { OnSwipe(d); }, _swipeArea.Get());
    if (engine::Button* button = _collapseButton.Get())
        button->OnClick().AddListener([this] { Collapse(); }).AddTo(DestroyCancellationToken());
    if (_reviveSubscriber) {
        _reviveSubscription.emplace(_reviveSubscriber->Subscribe([this](const PlayerReviveEvent&) {
            // Collapse toggles, so without the check a revive would fold an open panel. Duration 0
            // on unscaled time keeps the unfolding independent of the time scale.
            if (_upgradesCollapsed) Collapse(0, true);
        }));
    }
}

void CollapsingTab::Update() {
    if (_swipeDetector) _swipeDetector->DetectSwipe();
}

void CollapsingTab::OnSwipe(SwipeDirection direction) {
    const engine::Button* button = _collapseButton.Get();
    // A swipe bypasses the button, so its disabled state has to be checked here.
    if (!button || !button->Interactable()) return;
    if ((direction == SwipeDirection::Down && !_upgradesCollapsed) ||
        (direction == SwipeDirection::Up && _upgradesCollapsed))
        Collapse(DefaultDuration, false);
}

void CollapsingTab::Collapse(float duration, bool ignoreTimescale) {
    const bool collapsing = !_upgradesCollapsed;
    if (_collapsedPublisher) _collapsedPublisher->Publish(UpgradesTabCollapsed{collapsing});
    // When toggled in mid-slide, two tweens would otherwise pull the same anchor to different
    // targets.
    _tween.Kill();
    engine::RectTransform* tab = _tab.Get();
    if (tab) {
        float target = _tabAnchor.y;
        if (collapsing) {
            const engine::RectTransform* amount = _collapseAmount.Get();
            engine::Canvas* canvas = tab->GetObject().GetComponentInParent<engine::Canvas>();
            const engine::RectTransform* canvasRect =
                canvas ? canvas->RootCanvas().GetObject().GetRectTransform() : nullptr;
            const float canvasHeight = canvasRect ? canvasRect->GetRect().height : 0.0f;
            // The folded anchor is a share of the root canvas height: an amount 200 high on a
            // canvas 1000 high gives 0.2. With no amount, no canvas or a canvas height of 0 it is
            // 0.
            target = amount && canvasHeight > 0 ? amount->GetRect().height / canvasHeight : 0.0f;
        }
        _tween = engine::TweenAnchorMax(*tab, engine::Vector2(_tabAnchor.x, target), duration)
                     .SetUnscaled(ignoreTimescale)
                     .SetLink(GetObject());
    }
    if (engine::Image* icon = _collapseIcon.Get()) {
        engine::Transform& transform = icon->GetTransform();
        const engine::Vector3 scale = transform.LocalScale();
        // Negating y on each toggle mirrors the icon and keeps it in step with the flag: 1, -1, 1.
        transform.SetLocalScale(engine::Vector3(1.0f, -scale.y, 1.0f));
    }
    // Flips after the publish, so IsCollapsed still gives the old state to a handler called during
    // it.
    _upgradesCollapsed = collapsing;
}

void CollapsingTab::CheckCollapseEnabled() {
    if (!_locksResolver || _locksResolver->IsUnlocked(_collapseLock.get())) {
        SetInteractable(true);
        _tutorialSubscription.reset();
        return;
    }
    SetInteractable(false);
    if (!_tutorialSubscription && _tutorialSubscriber) {
        _tutorialSubscription.emplace(
            _tutorialSubscriber->Subscribe([this](const TutorialStepUpdated&) { CheckCollapseEnabled(); }));
    }
}

void CollapsingTab::SetInteractable(bool interactable) {
    if (engine::Button* button = _collapseButton.Get()) button->SetInteractable(interactable);
}

void CollapsingTab::OnDestroy() {
    _tween.Kill();
    _reviveSubscription.reset();
    _tutorialSubscription.reset();
}

}  // namespace game
