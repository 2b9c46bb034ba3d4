/*
 * Keeps a value within a range, shows it through the anchors of the fill and handle rectangles,
 * and changes it from presses and drags. Value changes pass through Set, which clamps, redraws and
 * then notifies; OnEnable instead clamps in place without notifying. Pointer input becomes a
 * fraction along the track in UpdateDrag, which reaches Set by way of SetNormalizedValue. _offset,
 * set on press, carries the grab point over to the drags that follow.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

// Takes the screen point as a world point with z 0 and drops the local z.
Vector2 LocalPoint(const RectTransform& rect, const Vector2& screen) {
    const Vector3 p = rect.InverseTransformPoint(Vector3(screen, 0));
    return {p.x, p.y};
}

}  // namespace

int Slider::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

// True where the value grows against the axis, so the callers mirror the fraction t to 1 - t.
bool Slider::Reversed() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const {
    // The limits are sorted because std::clamp is undefined when the lower bound exceeds the
    // upper.
    float v = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) v = std::nearbyint(v);
    return v;
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. An inverted range works too: from 10 to 0, value 2 gives
    // -8 / -10 = 0.8.
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(_minValue + (_maxValue - _minValue) * value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Set returns early when the value still fits, yet its fraction has moved, hence the separate
    // redraw: value 5 in 0 to 10 sits at 0.5, and raising the maximum to 20 puts it at 0.25.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::Set(float value, bool sendCallback) {
    const float clamped = ClampValue(value);
    // Comparing after clamping means that pushing past a limit already reached does not notify
    // again, and a listener that sets the same value back does not recurse.
    if (_value == clamped) return;
    _value = clamped;
    UpdateVisuals();
    if (sendCallback) _onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float t = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        // At t = 0.3 the fill spans 0 to 0.3 along the axis, or 0.7 to 1 when reversed. Across the
        // axis it keeps the full 0 to 1.
        if (Reversed()) {
            min[axis] = 1 - t;
        } else {
            max[axis] = t;
        }
        fill->SetAnchorMin(min);
        fill->SetAnchorMax(max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        min[axis] = max[axis] = Reversed() ? 1 - t : t;
        handle->SetAnchorMin(min);
        handle->SetAnchorMax(max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* track = nullptr;
    // The handle's parent is preferred as the track. IsRect has to hold before the static_cast.
    if (RectTransform* handle = _handleRect.Get(); handle && handle->Parent() && handle->Parent()->IsRect()) {
        track = static_cast<RectTransform*>(handle->Parent());
    } else if (RectTransform* fill = _fillRect.Get(); fill && fill->Parent() && fill->Parent()->IsRect()) {
        track = static_cast<RectTransform*>(fill->Parent());
    }
    if (!track) return;
    const int axis = Axis();
    const Rect rect = track->GetRect();
    if (rect.Size()[axis] <= 0) return;
    // Measured from the track's corner, less the grab offset: 50 along a track of 200 gives 0.25,
    // or 0.75 when reversed.
    const Vector2 local = LocalPoint(*track, eventData.position) - rect.Position() - _offset;
    const float t = std::clamp(local[axis] / rect.Size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press so that an earlier grab does not shift this one.
    _offset = {0, 0};
    RectTransform* handle = _handleRect.Get();
    if (handle && handle->GetRect().Contains(LocalPoint(*handle, eventData.position))) {
        // Grabbing the handle keeps it where it was grabbed instead of jumping to the pointer.
        _offset = LocalPoint(*handle, eventData.position) - handle->GetRect().Center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked again for each drag, since the slider can be disabled after the press.
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Visit hands out the fields directly, past the setters, so a loaded value may lie outside its
    // range.
    _value = ClampValue(_value);
    UpdateVisuals();
}

}  // namespace engine
