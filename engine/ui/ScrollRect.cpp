/*
 * Moves a content rectangle under a view rectangle, driven by dragging, the wheel, a glide or
 * spring, a timed animation, or a position set by a caller. UpdateBounds measures both rectangles
 * in the view's local space, and the offset and normalised position arithmetic reads those stored
 * bounds, so it has to run after anything moved or resized. Pointer handlers move the content as
 * events arrive; LateUpdate then plays the animation or, without one, the spring and glide, and
 * measures the speed of a drag. NotifyIfChanged compares the outcome with the last state it saw
 * and raises the event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// How far content pulled `overStretching` past its bounds is drawn: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // Also keeps the division below away from a zero size.
    if (viewSize <= 0) return 0;
    // Approaches `viewSize` without reaching it and keeps the sign. In a view of 100, a pull of
    // 100 is drawn as about 35 and a pull of 1000 as about 85.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that reaches it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

// Fast at first, slowing to a stop: half the time covers 0.75 of the way.
float EaseOutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* viewport = _viewport.Get()) return *viewport;
    return GetRectTransform();
}

// Returns false when the point comes out infinite or NaN. Both drag handlers then give up, so such
// numbers never reach the content's position.
bool ScrollRect::LocalCursor(const Vector2& screen, Vector2& local) const {
    const Vector3 p = ViewRect().InverseTransformPoint(Vector3(screen, 0));
    local = {p.x, p.y};
    return std::isfinite(p.x) && std::isfinite(p.y);
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    Bounds bounds;
    RectTransform* content = _content.Get();
    if (!content) return bounds;
    const RectTransform& view = ViewRect();
    // All the corners are needed because content turned or scaled against the view has its
    // extremes at different ones; the result is the upright box around them.
    const auto corners = content->GetWorldCorners();
    bool first = true;
    for (const Vector3& corner : corners) {
        const Vector3 p = view.InverseTransformPoint(corner);
        const Vector2 q{p.x, p.y};
        // The first corner replaces the zero bounds, which would otherwise keep the view's origin
        // inside the box.
        bounds.min = first ? q : glm::min(bounds.min, q);
        bounds.max = first ? q : glm::max(bounds.max, q);
        first = false;
    }
    return bounds;
}

void ScrollRect::UpdateBounds() {
    const Rect view = ViewRect().GetRect();
    _viewBounds = {view.Min(), view.Max()};
    _contentBounds = ContentBoundsInView();
    RectTransform* content = _content.Get();
    if (!content) return;
    // Content smaller than the view acts as if it filled the view, placed by its pivot.
    Vector2 size = _contentBounds.Size();
    Vector2 center = (_contentBounds.min + _contentBounds.max) * 0.5f;
    const Vector2 excess = _viewBounds.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0) {
            // Grows the box away from the pivot. In a view from 0 to 100, content from 0 to 60
            // with pivot 0 has its centre moved from 30 to 50 and so counts as 0 to 100. Left at
            // 60, CalculateOffset would see a gap of 40 at the far edge and push it over.
            center[axis] -= excess[axis] * (content->Pivot()[axis] - 0.5f);
            size[axis] = _viewBounds.Size()[axis];
        }
    }
    _contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction to add after a planned move of `delta` so that no gap shows at an edge.
// With a view from 0 to 100 and content from 0 to 300, a delta of 20 gives -20. Disabled axes get
// 0.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset{0, 0};
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.min;
    Vector2 max = _contentBounds.max;
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        min[axis] += delta[axis];
        max[axis] += delta[axis];
        const float maxOffset = _viewBounds.max[axis] - max[axis];
        const float minOffset = _viewBounds.min[axis] - min[axis];
        // A gap at both ends cannot occur, since UpdateBounds makes the content at least as large
        // as the view. The tolerance keeps rounding errors from counting as a gap and waking the
        // spring.
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

// Holds disabled axes where they are and refreshes the bounds after a move. It raises no event;
// that is left to NotifyIfChanged.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    if (!_horizontal) position.x = content->AnchoredPosition().x;
    if (!_vertical) position.y = content->AnchoredPosition().y;
    if (position != content->AnchoredPosition()) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::StopMovement() {
    _velocity = {0, 0};
    StopScrollAnimation();
}

float ScrollRect::GetNormalizedPosition(int axis) {
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.0001f) return _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, 200 is hidden and the result is 50 /
    // 200 = 0.25. Content pulled past its bounds gives values below 0 or above 1.
    return (_viewBounds.min[axis] - _contentBounds.min[axis]) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() {
    return {GetNormalizedPosition(0), GetNormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Writes the position directly, so it also moves an axis that is disabled for the user, and
// `value` is not clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    // With the same view and content as in GetNormalizedPosition, 0.5 wants the content's minimum
    // at -100, a shift of -50 from where it is.
    const float wantedMin = _viewBounds.min[axis] - value * hidden;
    const float shift = wantedMin - _contentBounds.min[axis];
    if (std::abs(shift) > 0.001f) {
        Vector2 position = content->AnchoredPosition();
        position[axis] += shift;
        content->SetAnchoredPosition(position);
        _velocity[axis] = 0;
        UpdateBounds();
    }
}

float ScrollRect::GetNormalizedPositionFor(const RectTransform& element, int axis, float alignment) {
    UpdateBounds();
    const float hidden = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    if (hidden <= 0.0001f) return GetNormalizedPosition(axis);
    float elementMin = std::numeric_limits<float>::infinity();
    float elementMax = -std::numeric_limits<float>::infinity();
    for (const Vector3& corner : element.GetWorldCorners()) {
        const float p = ViewRect().InverseTransformPoint(corner)[axis];
        elementMin = std::min(elementMin, p);
        elementMax = std::max(elementMax, p);
    }
    // Measured from the content's own edge, so the result does not depend on how far the view is
    // scrolled now.
    const float fromContentMin = elementMin - _contentBounds.min[axis];
    // With a view of 100 and content of 300, an element from 140 to 160 centred at 0.5 gives (140
    // + 0.5 * (20 - 100)) / 200 = 0.5: the view then shows 100 to 200, and both centres are at
    // 150. Elements near an end are clamped, so they may not reach the wanted alignment.
    const float wanted =
        (fromContentMin + alignment * ((elementMax - elementMin) - _viewBounds.Size()[axis])) / hidden;
    return std::clamp(wanted, 0.0f, 1.0f);
}

void ScrollRect::ScrollTo(const RectTransform& element, float duration, std::function<void()> onComplete,
                          int axis, float alignment, std::function<float(float)> ease) {
    // The target is worked out once, here; an element that moves during the animation is not
    // followed.
    ScrollToNormalizedPosition(GetNormalizedPositionFor(element, axis, alignment), axis, duration,
                               std::move(onComplete), std::move(ease));
}

void ScrollRect::ScrollToNormalizedPosition(float target, int axis, float duration,
                                            std::function<void()> onComplete,
                                            std::function<float(float)> ease) {
    // Drops a running animation along with its callback, which is not called.
    StopScrollAnimation();
    _velocity = {0, 0};
    if (duration <= 0) {
        SetNormalizedPosition(target, axis);
        NotifyIfChanged();
        if (onComplete) onComplete();
        return;
    }
    _animating = true;
    _animAxis = axis;
    // The ends are normalised positions, so if the content changes size on the way, the animation
    // still arrives at the same share of it.
    _animFrom = GetNormalizedPosition(axis);
    _animTo = target;
    _animElapsed = 0;
    _animDuration = duration;
    _animDone = std::move(onComplete);
    _animEase = std::move(ease);
}

// Clearing the functions also releases whatever they captured.
void ScrollRect::StopScrollAnimation() {
    _animating = false;
    _animDone = nullptr;
    _animEase = nullptr;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Halts a glide before any drag has begun; a scroll animation runs on until OnBeginDrag.
    _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !_content) return;
    StopScrollAnimation();
    UpdateBounds();
    if (!LocalCursor(eventData.position, _pointerStartLocalCursor)) return;
    _contentStartPosition = _content->AnchoredPosition();
    // Set last, so that a start refused above does not let OnDrag use start positions that were
    // not taken.
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left || !IsActive() || !_content) return;
    Vector2 cursor;
    if (!LocalCursor(eventData.position, cursor)) return;
    UpdateBounds();
    // Reckoned from the start of the drag and not from the last event, so the content stays under
    // the pointer and limits applied on the way do not add up.
    Vector2 position = _contentStartPosition + (cursor - _pointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    // Puts the content at the edge; the elastic case then lets part of the pull back in. Pulled
    // 100 past the lower edge of a view of 100, the offset is -100 and RubberDelta about -35, so
    // it ends about 35 past the edge.
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The velocity measured during the drag is kept, and LateUpdate glides on with it.
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !_content) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned away moves the content down, to show what is above.
    delta.y *= -1;
    if (_vertical && !_horizontal) {
        // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may be pushed past its edge here; LateUpdate springs it back.
    if (_movementType == MovementType::Clamped)
        position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    _scrolling = true;
}

void ScrollRect::OnEnable() {
    UiBehaviour::OnEnable();
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->AddScrollRect(*this);
    // Makes the next NotifyIfChanged record the state without raising an event.
    _hasPrev = false;
}

void ScrollRect::OnDisable() {
    UiBehaviour::OnDisable();
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->RemoveScrollRect(*this);
    // A drag cut off here must begin again, as OnDrag does nothing while this is false.
    _dragging = false;
    _scrolling = false;
    _velocity = {0, 0};
    StopScrollAnimation();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    const auto dt = static_cast<float>(Time::UnscaledDeltaTime());

    // An animation takes the whole update: neither spring nor glide runs beside it, and the
    // velocity is zeroed so that nothing glides on once it ends.
    if (_animating) {
        _animElapsed += dt;
        const float t = _animDuration > 0 ? std::min(1.0f, _animElapsed / _animDuration) : 1.0f;
        // The last step uses exactly 1 whatever the ease function returns, so the animation lands
        // on its target.
        const float progress = t >= 1 ? 1.0f : (_animEase ? _animEase(t) : EaseOutQuad(t));
        SetNormalizedPosition(_animFrom + (_animTo - _animFrom) * progress, _animAxis);
        _velocity = {0, 0};
        if (t >= 1) {
            // Taken out and the state cleared before the call, so the callback may start another
            // scroll without having it wiped afterwards.
            std::function<void()> done = std::move(_animDone);
            _animating = false;
            _animDone = nullptr;
            _animEase = nullptr;
            NotifyIfChanged();
            if (done) done();
            return;
        }
        NotifyIfChanged();
        return;
    }

    UpdateBounds();
    const Vector2 offset = CalculateOffset({0, 0});
    if (dt > 0 && !_dragging && (offset != Vector2(0.0f) || _velocity != Vector2(0.0f))) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                // A wheel push gets a spring three times slower, as it would otherwise be undone
                // almost as it happens.
                const float smoothTime = _scrolling ? _elasticity * 3 : _elasticity;
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, dt);
                if (std::abs(speed) < 1) speed = 0;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to the elapsed time makes the slowdown independent of the frame
                // rate: at 0.135, a speed of 1000 is about 367 after half a second, however many
                // frames that took.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) {
            // The bounds still describe the content before this step, so the step is passed as the
            // delta.
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && dt > 0) {
        // Needs the position of the last notification, so it has to come before NotifyIfChanged
        // overwrites it. The blend smooths uneven pointer movement: a step of 0.02 takes a fifth
        // of the new speed, and steps from 0.1 take all of it.
        const Vector2 newVelocity = (content->AnchoredPosition() - _prevPosition) / dt;
        _velocity = _velocity + (newVelocity - _velocity) * std::min(1.0f, dt * 10);
    }
    NotifyIfChanged();
    _scrolling = false;
}

void ScrollRect::OnLayoutComplete() {
    if (!_content) return;
    UpdateBounds();
    // Clamped content is put back at once when a new size leaves a gap; elastic content is left to
    // the spring, and a drag to OnDrag.
    if (_movementType == MovementType::Clamped && !_dragging) {
        SetContentAnchoredPosition(_content->AnchoredPosition() + CalculateOffset({0, 0}));
    }
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    RectTransform* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    const Vector2 position = content->AnchoredPosition();
    if (_hasPrev && _viewBounds == _prevViewBounds && _contentBounds == _prevContentBounds &&
        position == _prevPosition) {
        return;
    }
    const bool first = !_hasPrev;
    // Stored before the event is raised, so a listener that moves the content and comes back here
    // is compared with the new state.
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _prevPosition = position;
    _hasPrev = true;
    // The first bounds seen are where the view starts, not a change.
    if (!first) _onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace engine
