#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/CellPool.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class SceneObject;
class ScrollRect;
class Transform;

// A long list or grid in a scroll view where only the cells in sight exist. Items sit in lines of
// CellsPerLine cells (1 for a list) that follow each other along the scroll axis; a cell is made from
// the template when it comes into sight (by the cell factory, or a plain copy) and reused for another
// item once it has left it, and the cell binder is told which item a cell now shows. The view sizes
// the scroll view's content to hold every line and places the cells in it from its top (vertical) or
// left (horizontal) edge, so the content must be anchored to that edge of the viewport and must not
// have a layout group of its own. A template under the content should be inactive. Main thread only.
class RecyclingView : public UiBehaviour {
public:
    static constexpr std::string_view TypeName = "RecyclingView";

    enum class ScrollAxis : std::uint8_t { Vertical = 0, Horizontal = 1 };

    using CellFactory = CellPool::Factory;
    using CellBinder = std::function<void(SceneObject& cell, int index)>;

    // The scroll view it fills; the one on its own object when none is set.
    ScrollRect* GetScrollRect() const;
    void SetScrollRect(ScrollRect* scrollRect);
    SceneObject* CellTemplate() const { return _cellTemplate.Get(); }
    void SetCellTemplate(SceneObject* cellTemplate);
    // Zero on an axis: the template's size there.
    const Vector2& CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size);
    // The size cells are placed with.
    Vector2 EffectiveCellSize() const;
    const Vector2& Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing);
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    // At least 1.
    int CellsPerLine() const { return _cellsPerLine; }
    void SetCellsPerLine(int count);
    ScrollAxis Axis() const { return _axis; }
    void SetAxis(ScrollAxis axis);

    // Makes a new cell under the content (the place to inject it); without one, cells are plain
    // copies of the template. Cells are activated by the view.
    void SetCellFactory(CellFactory factory) { _factory = std::move(factory); }
    // Shows item `index` on `cell`; called when a cell takes an item and on every Refresh.
    void SetCellBinder(CellBinder binder) { _binder = std::move(binder); }

    int ItemCount() const { return _itemCount; }
    // Shows `count` items (negative counts as 0); every cell in sight is bound again.
    void SetItemCount(int count);
    // Binds every cell in sight again (the items changed, their number did not).
    void Refresh();

    // The items in sight, first to last; an empty range (last < first) when none is.
    int FirstVisibleIndex() const { return _first; }
    int LastVisibleIndex() const { return _last; }
    // The cell showing item `index`, or nullptr when it is not in sight.
    SceneObject* CellAt(int index) const { return _pool.CellAt(index); }
    // Cells made so far (in sight or waiting to be reused).
    int CellCount() const { return _pool.Count(); }

    // The scroll view's normalised position along the scroll axis that puts item `index`'s line at
    // `alignment` of the viewport: 0 its start edge (top or left) at the viewport's, 1 its end edge at
    // the viewport's, 0.5 centred; clamped to the content. Indices outside the items are clamped.
    float GetNormalizedPositionOf(int index, float alignment = 0) const;
    // Moves there at once.
    void JumpTo(int index, float alignment = 0);
    // Scrolls there over `duration` seconds of unscaled time with `ease` (time 0..1 to progress; empty:
    // decelerating), then calls `onComplete`. A drag or StopScrolling stops it without the call.
    void ScrollTo(int index, float duration, float alignment = 0, std::function<float(float)> ease = {},
                  std::function<void()> onComplete = {});
    void StopScrolling();

    // For every cell in sight, whenever the content moved or the cells changed: where the middle of its
    // line is in the viewport along the scroll axis, 0 at the start edge, 0.5 in the middle, 1 at the
    // end edge (beyond for cells partly out of sight).
    UiEvent<SceneObject&, int, float>& OnCellPositionChanged() { return _onCellPosition; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("scrollRect", _scrollRect);
        v("cellTemplate", _cellTemplate);
        v("cellSize", _cellSize);
        v("spacing", _spacing);
        v("padding", _padding);
        v("cellsPerLine", _cellsPerLine);
        v("axis", _axis);
    }

private:
    // Where the viewport is over the content along the scroll axis, in content units.
    struct Window {
        float offset = 0;  // from the content's start edge to the viewport's
        float length = 0;
        bool valid = false;
    };

    int Axis01() const { return _axis == ScrollAxis::Vertical ? 1 : 0; }
    int LineCount() const;
    float Pitch() const;
    float PaddingStart() const;
    float ContentLength() const;
    Window ViewWindow() const;
    void SizeContent() const;
    void PlaceCell(SceneObject& cell, int index) const;
    // Makes the cells match what is in sight; binds the new ones (all of them when `rebindAll`).
    void UpdateCells(bool rebindAll);
    void NotifyPositions(const Window& window);
    // The settings changed: every cell is placed again.
    void Relayout();
    void Subscribe();
    void Unsubscribe();

    Ref<ScrollRect> _scrollRect;
    Ref<SceneObject> _cellTemplate;
    Vector2 _cellSize{0.0f};
    Vector2 _spacing{0.0f};
    RectOffset _padding;
    int _cellsPerLine = 1;
    ScrollAxis _axis = ScrollAxis::Vertical;

    CellFactory _factory;
    CellBinder _binder;
    int _itemCount = 0;
    int _first = 0;
    int _last = -1;
    float _lastOffset = 0;
    float _lastLength = -1;
    CellPool _pool;
    ListenerSubscription _scrollListener;
    bool _updating = false;
    bool _placementDirty = false;
    UiEvent<SceneObject&, int, float> _onCellPosition;
};
ENGINE_ENUM_NAMES(RecyclingView::ScrollAxis, Vertical, Horizontal)

}  // namespace engine
