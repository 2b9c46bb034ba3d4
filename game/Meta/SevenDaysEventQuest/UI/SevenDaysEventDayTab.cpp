/*
 * Turns a tap into a call of the one stored callback and plays the selected look. Awake records
 * the resting height and hooks the button; SetActive then moves the tab between that height and
 * the raised one, so Awake has to run before the tab is first selected.
 */
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventDayTab.h"

#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void SevenDaysEventDayTab::Awake() {
    if (engine::RectTransform* rect = GetObject().GetRectTransform())
        _unselectedOy = rect->AnchoredPosition().y;
    if (engine::Button* button = _select.Get(); button && !_listening) {
        _listening = true;
        button->OnClick()
            .AddListener([this] {
                // Read at tap time, so Subscribe may come after Awake, and a tap with no callback
                // stored does nothing.
                if (_onClick) _onClick(*this);
            })
            .AddTo(DestroyCancellationToken());
    }
}

void SevenDaysEventDayTab::SetActive(bool active) {
    // Completing the old move first leaves the tab at that move's end height, so a quick change of
    // selection doesn't start from halfway.
    _move.Complete();
    _move.Kill();
    if (engine::SceneObject* look = _selected.Get()) look->SetActive(active);
    if (engine::Button* button = _select.Get()) button->SetInteractable(!active);
    engine::RectTransform* rect = GetObject().GetRectTransform();
    // Compares with the previous state: selecting an already selected tab starts no second move.
    if (rect && active && !_isSelected) {
        _move = engine::TweenAnchorPosY(*rect, _selectedPositionOy, _openTime)
                    .SetEase(_ease)
                    .SetLink(GetObject());
    } else if (rect && !active && _isSelected) {
        _move = engine::TweenAnchorPosY(*rect, _unselectedOy, _closeTime).SetEase(_ease).SetLink(GetObject());
    }
    _isSelected = active;
}

void SevenDaysEventDayTab::Subscribe(std::function<void(ITab&)> onClick) {
    _onClick = std::move(onClick);
}

void SevenDaysEventDayTab::Unsubscribe() {
    _onClick = nullptr;
}

void SevenDaysEventDayTab::SetUnlocked(bool unlocked) {
    if (engine::SceneObject* look = _active.Get()) look->SetActive(unlocked);
    if (engine::SceneObject* look = _inactive.Get()) look->SetActive(!unlocked);
}

void SevenDaysEventDayTab::SetPoi(bool active) {
    if (engine::SceneObject* dot = _poi.Get()) dot->SetActive(active);
}

}  // namespace game
