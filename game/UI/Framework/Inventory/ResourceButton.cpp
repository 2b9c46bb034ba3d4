/*
 * Follows one press from pointer down to its end and raises tap events on the way. OnPointerDown
 * records time and position, Update detects the long tap while the press lasts, OnPointerUp sorts
 * the release by its duration, and Cancel drops the press on exit or drag. Once _isPressed is
 * cleared, Update and OnPointerUp do nothing until the next OnPointerDown.
 */
#include "game/UI/Framework/Inventory/ResourceButton.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void ResourceButton::Awake() {
    // The search starts at the parent; without one both refs stay empty and drags are forwarded
    // nowhere.
    if (engine::SceneObject* parent = GetObject().Parent()) {
        _scrollRect = parent->GetComponentInParent<engine::ScrollRect>(true);
        _scroller = parent->GetComponentInParent<engine::Carousel>(true);
    }
}

void ResourceButton::Start() {
    _shortToAny = _onShortTap.AddListener([this] { _onAnyTap.Invoke(); });
    _longToAny = _onLongTapEnd.AddListener([this] { _onAnyTap.Invoke(); });
}

void ResourceButton::OnDestroy() {
    _shortToAny.Dispose();
    _longToAny.Dispose();
}

void ResourceButton::Update() {
    if (!_isPressed || _isLongTap) return;
    if (engine::Time::RealtimeSinceStartup() - _pressTime >= LongTapDelay) {
        // Set so that the start event is raised once per press.
        _isLongTap = true;
        _onLongTapStart.Invoke();
    }
}

void ResourceButton::OnPointerDown(engine::PointerEventData& eventData) {
    _isPressed = true;
    _isLongTap = false;
    _pressTime = engine::Time::RealtimeSinceStartup();
    _pressPos = eventData.position;
}

void ResourceButton::OnPointerUp(engine::PointerEventData& eventData) {
    if (!_isPressed) return;
    _isPressed = false;
    _isLongTap = false;
    if (engine::Time::RealtimeSinceStartup() - _pressTime < LongTapDelay) {
        const engine::Vector2 moved = eventData.position - _pressPos;
        const float dpi = _screen ? _screen->Dpi() : 160.0f;
        // Squared inches, to match the squared threshold without a root. At 160 dpi a move of 48
        // pixels gives 2304 / 25600 = 0.09, a tap; 80 pixels gives 0.25 and no event.
        const float inches = (moved.x * moved.x + moved.y * moved.y) / (dpi * dpi);
        if (inches <= TapDistanceThreshold) _onShortTap.Invoke();
    } else {
        _onLongTapEnd.Invoke();
    }
}

void ResourceButton::OnPointerExit(engine::PointerEventData&) {
    Cancel();
}

void ResourceButton::OnBeginDrag(engine::PointerEventData& eventData) {
    Cancel();
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnBeginDrag(eventData);
    if (engine::Carousel* scroller = _scroller.Get()) scroller->OnBeginDrag(eventData);
}

void ResourceButton::OnDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnDrag(eventData);
    if (engine::Carousel* scroller = _scroller.Get()) scroller->OnDrag(eventData);
}

void ResourceButton::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->OnEndDrag(eventData);
    if (engine::Carousel* scroller = _scroller.Get()) scroller->OnEndDrag(eventData);
}

void ResourceButton::Cancel() {
    // Raised only if the long tap had started, so a press dropped earlier ends silently.
    if (_isLongTap) _onLongTapCancel.Invoke();
    _isPressed = false;
    _isLongTap = false;
}

}  // namespace game
