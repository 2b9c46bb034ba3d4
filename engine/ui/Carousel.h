#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CellPool.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;
class Transform;

// A row of cards of which one, the active one, sits in the middle; dragging sideways moves through
// them and lets go at the nearest card. Its position is a card index (fractional while moving; the
// active card is the nearest one). Only the cards near the middle exist: a card is made from the
// template (by the cell factory, or as a plain copy) under the carousel when it comes near and reused
// for another item once it is far. Every shown card learns its place p along the carousel: 0.5 in the
// middle, each neighbour CellInterval further (0 and 1 are the edges); by default a card is placed
// there (its local x from the carousel's left edge to its right edge), and a listener of the position
// event may place, scale or fade it otherwise. Drags and animations run on unscaled time. Main thread
// only.
class Carousel : public UiBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr std::string_view TypeName = "Carousel";

    using CellFactory = CellPool::Factory;
    using CellBinder = std::function<void(SceneObject& cell, int index)>;

    SceneObject* CellTemplate() const { return _cellTemplate.Get(); }
    void SetCellTemplate(SceneObject* cellTemplate) { _cellTemplate = Ref<SceneObject>(cellTemplate); }
    // The distance in p between neighbouring cards (0.01 at least): 0.25 shows the middle card and two
    // on each side.
    float CellInterval() const { return _cellInterval; }
    void SetCellInterval(float interval);
    // Seconds and curve of the move to the nearest card after a drag.
    float SnapDuration() const { return _snapDuration; }
    void SetSnapDuration(float seconds) { _snapDuration = seconds < 0 ? 0 : seconds; }
    // Off: drags do nothing (moves from code still work).
    bool Draggable() const { return _draggable; }
    void SetDraggable(bool draggable);

    void SetCellFactory(CellFactory factory) { _factory = std::move(factory); }
    void SetCellBinder(CellBinder binder) { _binder = std::move(binder); }

    int ItemCount() const { return _itemCount; }
    // Shows `count` items (negative counts as 0), keeping the position within them; every shown card is
    // bound again.
    void SetItemCount(int count);
    void Refresh();

    float Position() const { return _position; }
    // The nearest card; -1 without items.
    int ActiveIndex() const { return _active; }
    bool IsMoving() const { return _animating || _dragging; }
    SceneObject* CellAt(int index) const { return _pool.CellAt(index); }

    // Moves to card `index` (clamped to the items) at once.
    void JumpTo(int index);
    // Moves there over `duration` seconds with `ease` (time 0..1 to progress; empty: decelerating),
    // then calls `onComplete`. A drag or another move stops it without the call.
    void ScrollTo(int index, float duration, std::function<float(float)> ease = {},
                  std::function<void()> onComplete = {});

    // The active card changed (by a drag, a move or a change of the items).
    UiEvent<int>& OnActiveChanged() { return _onActiveChanged; }
    // A shown card, its item and its p, whenever the position or the cards changed.
    UiEvent<SceneObject&, int, float>& OnCellPositionChanged() { return _onCellPosition; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("cellTemplate", _cellTemplate);
        v("cellInterval", _cellInterval);
        v("snapDuration", _snapDuration);
        v("draggable", _draggable);
    }

private:
    void SetPosition(float position);
    float ClampPosition(float position) const;
    void UpdateCells(bool rebindAll);
    void StopAnimation();
    // The card width in position units per screen pixel of drag.
    float CardsPerPixel() const;

    Ref<SceneObject> _cellTemplate;
    float _cellInterval = 0.25f;
    float _snapDuration = 0.25f;
    bool _draggable = true;
    CellFactory _factory;
    CellBinder _binder;

    int _itemCount = 0;
    float _position = 0;
    int _active = -1;
    CellPool _pool;

    bool _dragging = false;
    float _dragStartPosition = 0;
    Vector2 _dragStartPointer{0.0f};
    float _velocity = 0;  // cards per second, while dragging
    float _previousPosition = 0;

    bool _animating = false;
    float _animFrom = 0;
    float _animTo = 0;
    float _animElapsed = 0;
    float _animDuration = 0;
    std::function<float(float)> _animEase;
    std::function<void()> _animDone;

    UiEvent<int> _onActiveChanged;
    UiEvent<SceneObject&, int, float> _onCellPosition;
};

}  // namespace engine
