/*
 * Keeps cells only for the items in sight of a scroll view. UpdateCells does the work: it sizes
 * the content, measures the viewport against it, turns that window into a range of items, gives
 * back the cells outside the range, then places and binds the rest. Scroll events, LateUpdate and
 * the setters all lead to it while the view is active; changes made while inactive are picked up
 * by OnEnable. The stored range and window let an unchanged frame end early, and the placement
 * flag forces cells to be placed again after a layout setting changed.
 */
#include "engine/ui/RecyclingView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecyclingView::GetScrollRect() const {
    if (ScrollRect* scrollRect = _scrollRect.Get()) return scrollRect;
    return GetComponent<ScrollRect>();
}

void RecyclingView::SetScrollRect(ScrollRect* scrollRect) {
    // No early return for the same reference: with none set, GetScrollRect falls back to the
    // component on this object.
    _scrollRect = Ref<ScrollRect>(scrollRect);
    if (IsActive()) {
        // The old listener goes before the new one is added, so that the former scroll view no
        // longer drives this one.
        Unsubscribe();
        Subscribe();
        Relayout();
    }
}

void RecyclingView::SetCellTemplate(SceneObject* cellTemplate) {
    if (_cellTemplate.Get() == cellTemplate) return;
    _cellTemplate = Ref<SceneObject>(cellTemplate);
    // Cells of the old template do not fit the new one.
    _pool.DestroyAll();
    // The range is usually unchanged while the pool is now empty; without the full rebind
    // UpdateCells would return early and make no cells.
    if (IsActive()) UpdateCells(true);
}

void RecyclingView::SetCellSize(const Vector2& size) {
    if (_cellSize == size) return;
    _cellSize = size;
    Relayout();
}

void RecyclingView::SetSpacing(const Vector2& spacing) {
    if (_spacing == spacing) return;
    _spacing = spacing;
    Relayout();
}

void RecyclingView::SetPadding(const RectOffset& padding) {
    if (_padding == padding) return;
    _padding = padding;
    Relayout();
}

void RecyclingView::SetCellsPerLine(int count) {
    count = std::max(1, count);
    if (_cellsPerLine == count) return;
    _cellsPerLine = count;
    Relayout();
}

void RecyclingView::SetAxis(ScrollAxis axis) {
    if (_axis == axis) return;
    _axis = axis;
    Relayout();
}

void RecyclingView::Relayout() {
    // Set even while inactive, so the update in OnEnable places the cells by the new settings.
    // Items keep their cells, so nothing needs binding again.
    _placementDirty = true;
    if (IsActive()) UpdateCells(false);
}

// Each axis falls back on its own: a cell size of (0, 80) with a 200 x 60 template gives 200 x 80.
// Without a template the missing axis is 0.
Vector2 RecyclingView::EffectiveCellSize() const {
    Vector2 size = _cellSize;
    if (size.x > 0 && size.y > 0) return size;
    const SceneObject* cellTemplate = _cellTemplate.Get();
    const RectTransform* rect = cellTemplate ? cellTemplate->GetRectTransform() : nullptr;
    const Vector2 own = rect ? rect->GetRect().Size() : Vector2(0.0f);
    if (size.x <= 0) size.x = own.x;
    if (size.y <= 0) size.y = own.y;
    return size;
}

int RecyclingView::LineCount() const {
    // Rounds up, so a part-filled last line counts: 14 items at 3 per line make (14 + 2) / 3 = 5
    // lines.
    return (_itemCount + _cellsPerLine - 1) / _cellsPerLine;
}

float RecyclingView::Pitch() const {
    return EffectiveCellSize()[Axis01()] + _spacing[Axis01()];
}

float RecyclingView::PaddingStart() const {
    return static_cast<float>(_axis == ScrollAxis::Vertical ? _padding.top : _padding.left);
}

// Spacing lies only between lines: 5 lines of 100 with spacing 10 take 540 plus the padding at
// both ends.
float RecyclingView::ContentLength() const {
    const int lines = LineCount();
    const float padding =
        static_cast<float>(_axis == ScrollAxis::Vertical ? _padding.Vertical() : _padding.Horizontal());
    const float cell = EffectiveCellSize()[Axis01()];
    return padding + static_cast<float>(lines) * cell +
           static_cast<float>(std::max(0, lines - 1)) * _spacing[Axis01()];
}

RecyclingView::Window RecyclingView::ViewWindow() const {
    Window window;
    ScrollRect* scrollRect = GetScrollRect();
    RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!content) return window;
    const Rect contentRect = content->GetRect();
    float low = 0, high = 0;
    bool first = true;
    const int axis = Axis01();
    // The corners are brought into the content's space, so the window is in the same units as the
    // cells even when the content is scaled. For a vertical content with its top at 0, corners at
    // -520 and -220 give offset 220 and length 300.
    for (const Vector3& corner : scrollRect->ViewRect().GetWorldCorners()) {
        const float p = content->InverseTransformPoint(corner)[axis];
        low = first ? p : std::min(low, p);
        high = first ? p : std::max(high, p);
        first = false;
    }
    // A content scaled to zero may have no finite inverse; the window then stays invalid, and such
    // values never reach the integer casts in UpdateCells.
    if (!std::isfinite(low) || !std::isfinite(high)) return window;
    // Lines run down from the content's top edge, or right from its left edge.
    window.offset = _axis == ScrollAxis::Vertical ? contentRect.YMax() - high : low - contentRect.XMin();
    window.length = high - low;
    window.valid = true;
    return window;
}

void RecyclingView::SizeContent() const {
    ScrollRect* scrollRect = GetScrollRect();
    RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!content) return;
    const float length = ContentLength();
    // This runs on each update, so the size is written only when it really differs.
    if (std::abs(content->GetRect().Size()[Axis01()] - length) > 1e-4f) {
        content->SetSizeWithCurrentAnchors(
            _axis == ScrollAxis::Vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
            length);
    }
}

void RecyclingView::PlaceCell(SceneObject& cell, int index) const {
    RectTransform* rect = cell.GetRectTransform();
    if (!rect) rect = &cell.AddRectTransform();
    const Vector2 size = EffectiveCellSize();
    const int line = index / _cellsPerLine;
    const int slot = index % _cellsPerLine;
    const auto pad = [](int p) { return static_cast<float>(p); };
    if (_axis == ScrollAxis::Vertical) {
        rect->SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Top, pad(_padding.top) + static_cast<float>(line) * (size.y + _spacing.y),
            size.y);
        rect->SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Left, pad(_padding.left) + static_cast<float>(slot) * (size.x + _spacing.x),
            size.x);
    } else {
        rect->SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Left, pad(_padding.left) + static_cast<float>(line) * (size.x + _spacing.x),
            size.x);
        rect->SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Top, pad(_padding.top) + static_cast<float>(slot) * (size.y + _spacing.y),
            size.y);
    }
}

void RecyclingView::SetItemCount(int count) {
    _itemCount = std::max(0, count);
    if (IsActive()) UpdateCells(true);
}

void RecyclingView::Refresh() {
    if (IsActive()) UpdateCells(true);
}

void RecyclingView::UpdateCells(bool rebindAll) {
    if (_updating) return;
    ScrollRect* scrollRect = GetScrollRect();
    RectTransform* content = scrollRect ? scrollRect->Content() : nullptr;
    if (!content || (!_factory && !_cellTemplate.IsAlive())) return;
    // A binder may scroll, resize or refresh: what it changes is seen in the next update.
    _updating = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_updating};

    // The content is sized first because the window is measured from its edges.
    SizeContent();
    const Window window = ViewWindow();
    int first = 0;
    int last = -1;
    const float pitch = Pitch();
    const float cell = EffectiveCellSize()[Axis01()];
    const int lines = LineCount();
    // A zero pitch would divide by zero below; in these cases the range stays 0 to -1, which holds
    // no item.
    if (window.valid && window.length > 0 && pitch > 0 && lines > 0) {
        const float start = PaddingStart();
        // A line is in sight when it reaches into the viewport by more than nothing.
        const int firstLine =
            std::max(0, static_cast<int>(std::floor((window.offset - start - cell) / pitch)) + 1);
        const int lastLine = std::min(
            lines - 1, static_cast<int>(std::ceil((window.offset + window.length - start) / pitch)) - 1);
        if (firstLine <= lastLine) {
            first = firstLine * _cellsPerLine;
            last = std::min(_itemCount - 1, (lastLine + 1) * _cellsPerLine - 1);
        }
    }

    const bool sameRange = first == _first && last == _last && !_placementDirty;
    if (!rebindAll && sameRange) {
        // Scrolling within the same lines changes no cell but does move their places in the
        // viewport.
        if (window.offset != _lastOffset || window.length != _lastLength) NotifyPositions(window);
        return;
    }

    // Released before the loop acquires, so cells that just left can serve the items coming in.
    _pool.ReleaseOutside(first, last);
    const bool replace = _placementDirty;
    // Cleared, and the range stored, before any binder runs: a binder that changes a layout
    // setting marks it again for the next update, and one that asks for the visible range gets the
    // new one.
    _placementDirty = false;
    _first = first;
    _last = last;
    for (int index = first; index <= last; ++index) {
        SceneObject* object = _pool.CellAt(index);
        const bool fresh = object == nullptr;
        if (fresh) {
            object = _pool.Acquire(index, *content, _factory, _cellTemplate.Get());
            if (!object) break;
        }
        // Cells that stay in sight are neither moved nor bound during plain scrolling.
        if (fresh || replace) PlaceCell(*object, index);
        if ((fresh || rebindAll) && _binder) _binder(*object, index);
    }
    NotifyPositions(window);
}

void RecyclingView::NotifyPositions(const Window& window) {
    _lastOffset = window.offset;
    _lastLength = window.length;
    if (_onCellPosition.ListenerCount() == 0 || window.length <= 0) return;
    const float start = PaddingStart();
    const float half = EffectiveCellSize()[Axis01()] * 0.5f;
    const float pitch = Pitch();
    // Iterates over a copy, as a listener may change the pool; a cell destroyed meanwhile is
    // skipped.
    for (const CellPool::Cell& cell : std::vector<CellPool::Cell>(_pool.InUse())) {
        SceneObject* object = cell.object.Get();
        if (!object) continue;
        const float middle = start + static_cast<float>(cell.index / _cellsPerLine) * pitch + half;
        _onCellPosition.Invoke(*object, cell.index, (middle - window.offset) / window.length);
    }
}

float RecyclingView::GetNormalizedPositionOf(int index, float alignment) const {
    const Window window = ViewWindow();
    const bool vertical = _axis == ScrollAxis::Vertical;
    const float hidden = ContentLength() - window.length;
    // Content that fits has nothing to scroll, so the answer is its start, and the division by the
    // hidden length is avoided.
    if (!window.valid || hidden <= 0 || _itemCount == 0) return vertical ? 1.0f : 0.0f;
    const int line = std::clamp(index, 0, _itemCount - 1) / _cellsPerLine;
    const float cell = EffectiveCellSize()[Axis01()];
    const float lineStart = PaddingStart() + static_cast<float>(line) * Pitch();
    const float offset = std::clamp(lineStart + alignment * (cell - window.length), 0.0f, hidden);
    // Vertical positions run from the bottom (0) to the top (1).
    return vertical ? 1 - offset / hidden : offset / hidden;
}

void RecyclingView::JumpTo(int index, float alignment) {
    ScrollRect* scrollRect = GetScrollRect();
    if (!scrollRect) return;
    // A new item count may not have reached the content yet, and the scroll view needs the full
    // size for the position to land on the line.
    SizeContent();
    scrollRect->StopMovement();
    scrollRect->SetNormalizedPosition(GetNormalizedPositionOf(index, alignment), Axis01());
    if (IsActive()) UpdateCells(false);
}

void RecyclingView::ScrollTo(int index, float duration, float alignment, std::function<float(float)> ease,
                             std::function<void()> onComplete) {
    ScrollRect* scrollRect = GetScrollRect();
    if (!scrollRect) return;
    SizeContent();
    // The target is worked out once, here; items added during the scroll do not alter it.
    scrollRect->ScrollToNormalizedPosition(GetNormalizedPositionOf(index, alignment), Axis01(), duration,
                                           std::move(onComplete), std::move(ease));
    if (IsActive()) UpdateCells(false);
}

void RecyclingView::StopScrolling() {
    if (ScrollRect* scrollRect = GetScrollRect()) scrollRect->StopMovement();
}

void RecyclingView::Subscribe() {
    ScrollRect* scrollRect = GetScrollRect();
    if (!scrollRect) return;
    // The listener holds a bare pointer to this view, so it must be disposed of before the view
    // goes; OnDisable and OnDestroy both do so.
    _scrollListener = scrollRect->OnValueChanged().AddListener([this](Vector2) { UpdateCells(false); });
}

void RecyclingView::Unsubscribe() {
    _scrollListener.Dispose();
}

void RecyclingView::OnEnable() {
    UiBehaviour::OnEnable();
    Subscribe();
    UpdateCells(true);
}

void RecyclingView::OnDisable() {
    UiBehaviour::OnDisable();
    Unsubscribe();
}

void RecyclingView::OnDestroy() {
    Unsubscribe();
}

// Catches what raises no scroll event, such as a resized viewport.
void RecyclingView::LateUpdate() {
    UpdateCells(false);
}

}  // namespace engine
