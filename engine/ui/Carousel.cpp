/*
 * Drags, animations and jumps all move the carousel through SetPosition, which clamps the
 * position, lays out the cells if active and then reports a changed active card. UpdateCells trims
 * the pool to a window around the position, fills the gaps and places each cell. ScrollTo only
 * records a move; LateUpdate advances it, or measures the speed of a drag, which OnEndDrag uses to
 * choose the card to land on.
 */
#include "engine/ui/Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace carousel_detail {

// Fast at first, then slowing: half the time covers 1 - 0.5 * 0.5 = 0.75 of the way.
float EaseOutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

// A flick faster than this (cards a second) goes on to the next card in its direction.
constexpr float kFlickSpeed = 2.0f;

}  // namespace carousel_detail

using namespace carousel_detail;

void Carousel::SetCellInterval(float interval) {
    // The floor keeps a zero interval out of the divisions in UpdateCells and CardsPerPixel.
    _cellInterval = std::max(0.01f, interval);
    if (IsActive()) UpdateCells(false);
}

void Carousel::SetDraggable(bool draggable) {
    _draggable = draggable;
    // With the flag cleared OnEndDrag will ignore the release, so the snap to a card has to start
    // here.
    if (!draggable && _dragging) {
        _dragging = false;
        ScrollTo(ActiveIndex(), _snapDuration);
    }
}

float Carousel::ClampPosition(float position) const {
    // Without items the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    return std::clamp(position, 0.0f, static_cast<float>(std::max(0, _itemCount - 1)));
}

void Carousel::SetItemCount(int count) {
    _itemCount = std::max(0, count);
    // Clamped before cells are bound, so the window lies within the new items: position 7 with 5
    // items becomes 4. SetPosition afterwards brings the active index up to date.
    _position = ClampPosition(_position);
    if (IsActive()) UpdateCells(true);
    SetPosition(_position);
}

void Carousel::Refresh() {
    if (IsActive()) UpdateCells(true);
}

void Carousel::SetPosition(float position) {
    _position = ClampPosition(position);
    if (IsActive()) UpdateCells(false);
    const int active = _itemCount == 0 ? -1 : static_cast<int>(std::lround(_position));
    // Listeners hear only a change of the rounded index: 2.4 to 2.6 reports 3, 2.6 to 2.9 nothing.
    // This runs while inactive too.
    if (active != _active) {
        _active = active;
        _onActiveChanged.Invoke(active);
    }
}

void Carousel::UpdateCells(bool rebindAll) {
    // One card more on each side than the edges show, so that cards slide in rather than appear.
    const float reach = 0.5f / _cellInterval + 1;
    // With interval 0.25 the reach is 3, so position 5 shows items 2 to 8, the outermost at p
    // -0.25 and 1.25. Without items last is -1, which releases every cell and skips the loop.
    const int first = std::max(0, static_cast<int>(std::ceil(_position - reach)));
    const int last = std::min(_itemCount - 1, static_cast<int>(std::floor(_position + reach)));
    _pool.ReleaseOutside(first, last);
    for (int index = first; index <= last; ++index) {
        SceneObject* object = _pool.CellAt(index);
        const bool fresh = object == nullptr;
        if (fresh) {
            object = _pool.Acquire(index, GetTransform(), _factory, _cellTemplate.Get());
            if (!object) break;
        }
        if ((fresh || rebindAll) && _binder) _binder(*object, index);
    }
    const Rect rect = GetRectTransform().GetRect();
    // Iterates over a copy because a listener may change the pool, for example through
    // SetItemCount.
    for (const CellPool::Cell& cell : std::vector<CellPool::Cell>(_pool.InUse())) {
        SceneObject* object = cell.object.Get();
        if (!object) continue;
        const float p = 0.5f + (static_cast<float>(cell.index) - _position) * _cellInterval;
        Transform& transform = object->GetTransform();
        Vector3 local = transform.LocalPosition();
        local.x = rect.XMin() + p * rect.width;
        transform.SetLocalPosition(local);
        _onCellPosition.Invoke(*object, cell.index, p);
    }
}

void Carousel::JumpTo(int index) {
    StopAnimation();
    SetPosition(static_cast<float>(index));
}

void Carousel::ScrollTo(int index, float duration, std::function<float(float)> ease,
                        std::function<void()> onComplete) {
    StopAnimation();
    const float target = ClampPosition(static_cast<float>(index));
    // Already there or no time to spend: the move finishes, callback included, before this call
    // returns.
    if (duration <= 0 || target == _position) {
        SetPosition(target);
        if (onComplete) onComplete();
        return;
    }
    _animating = true;
    _animFrom = _position;
    _animTo = target;
    _animElapsed = 0;
    _animDuration = duration;
    _animEase = std::move(ease);
    _animDone = std::move(onComplete);
}

void Carousel::StopAnimation() {
    _animating = false;
    _animEase = nullptr;
    _animDone = nullptr;
}

float Carousel::CardsPerPixel() const {
    const auto corners = GetRectTransform().GetWorldCorners();
    const float width = std::abs(corners[2].x - corners[1].x);
    // A carousel 800 pixels wide with interval 0.25 moves one card per 200 pixels. Zero width
    // yields 0, so a drag then moves nothing.
    return width > 0 ? 1 / (width * _cellInterval) : 0.0f;
}

void Carousel::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !_draggable || _itemCount == 0) return;
    StopAnimation();
    _dragging = true;
    // OnDrag works from this start rather than adding up steps, so clamping at an end loses no
    // pointer travel.
    _dragStartPosition = _position;
    _dragStartPointer = eventData.position;
    _previousPosition = _position;
    _velocity = 0;
}

void Carousel::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left) return;
    // Dragging to the left brings the cards on the right to the middle.
    SetPosition(_dragStartPosition - (eventData.position.x - _dragStartPointer.x) * CardsPerPixel());
}

void Carousel::OnEndDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerButton::Left) return;
    _dragging = false;
    float target = std::round(_position);
    // A flick overrides rounding: released at 2.2 with speed 3, the target is 3 instead of 2.
    if (_velocity > kFlickSpeed) target = std::ceil(_position);
    if (_velocity < -kFlickSpeed) target = std::floor(_position);
    ScrollTo(static_cast<int>(target), _snapDuration);
}

void Carousel::OnEnable() {
    UiBehaviour::OnEnable();
    UpdateCells(true);
}

void Carousel::OnDisable() {
    UiBehaviour::OnDisable();
    _dragging = false;
    if (_animating) {
        // A move cut short still ends on its card.
        const float target = _animTo;
        // This drops the completion callback without calling it.
        StopAnimation();
        SetPosition(target);
    }
}

void Carousel::LateUpdate() {
    const auto dt = static_cast<float>(Time::UnscaledDeltaTime());
    if (_dragging) {
        if (dt > 0) {
            const float speed = (_position - _previousPosition) / dt;
            // Smooths the speed over frames: a 0.02 s frame closes 0.2 of the gap to the latest
            // speed, one of 0.1 s or more all of it.
            _velocity += (speed - _velocity) * std::min(1.0f, dt * 10);
        }
        _previousPosition = _position;
        return;
    }
    if (!_animating) return;
    _animElapsed += dt;
    const float t = std::min(1.0f, _animElapsed / _animDuration);
    // The custom curve is not asked at the end, so the move lands on its target whatever the curve
    // returns for 1.
    const float progress = t >= 1 ? 1.0f : (_animEase ? _animEase(t) : EaseOutQuad(t));
    SetPosition(_animFrom + (_animTo - _animFrom) * progress);
    if (t >= 1) {
        // Taken out before StopAnimation clears it, and called last so that the callback can start
        // another move without having it wiped.
        std::function<void()> done = std::move(_animDone);
        StopAnimation();
        if (done) done();
    }
}

}  // namespace engine
