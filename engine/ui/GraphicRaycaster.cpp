/*
 * Finds the graphics under a pointer by walking the canvas's objects in drawing order. Raycast
 * checks that it sits on an active root canvas, lets Walker append the hits, then sorts its own
 * hits top-most first. Walker passes the effect of canvas groups and masks down the tree and
 * numbers graphics as it goes, which gives the depth used for sorting. Enabling and disabling the
 * component adds it to and removes it from the UI system.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace {

// `point` in the plane of `rect`'s own space, from its local-to-world matrix (UI transforms are flat
// in the screen's plane); false when the rectangle is collapsed to a line.
bool LocalPoint(const RectTransform& rect, const Vector2& point, Vector2& local) {
    // The matrix is indexed by column, then row, with the translation in column 3; the 2 x 2 part
    // is inverted by its determinant. With scale 2 and translation (100, 50), the point (110, 60)
    // gives dx = dy = 10 and det = 4, so the local point is (5, 5).
    const Matrix4x4& m = rect.LocalToWorldMatrix();
    const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (std::abs(det) < 1e-12f) return false;
    const float dx = point.x - m[3][0];
    const float dy = point.y - m[3][1];
    local = {(m[1][1] * dx - m[1][0] * dy) / det, (m[0][0] * dy - m[0][1] * dx) / det};
    return true;
}

// Whether every enabled raycast filter among `components` lets a hit at `point` through.
template <class Components>
bool FiltersAllow(const Components& components, const Vector2& point) {
    // Stops at the first filter that refuses; with no enabled filter the hit stands.
    for (const auto& component : components) {
        if (!detail::IsUiKind(*component, detail::kUiRaycastFilter) || !component->IsActiveAndEnabled())
            continue;
        if (!detail::AsRaycastFilter(*component)->IsRaycastLocationValid(point)) return false;
    }
    return true;
}

// State of one walk. It is filled by position in GraphicRaycaster::Raycast, so the order of the
// members matters.
struct Walker {
    Vector2 point;
    const GraphicRaycaster* module;
    int sortingOrder;
    int canvasOrder;
    int depth = 0;
    std::vector<RaycastResult>* hits;

    // `blocked` and `outside` are passed by value, so what an object changes reaches its
    // descendants but not its siblings, while `depth` runs on through the whole walk. An inactive
    // object ends its branch.
    void Walk(const SceneObject& object, bool blocked, bool outside) {
        if (!object.ActiveInHierarchy()) return;
        const auto components = object.Components();
        // The kinds of all components combined, so that an object without groups, masks or
        // graphics leaves the loops below at once.
        std::uint32_t present = 0;
        for (const auto& component : components) present |= detail::UiKindsOf(*component);
        // Groups and masks get their own loop before the graphics because they also apply to
        // graphics on the same object, whichever component comes first.
        for (const auto& component : components) {
            if (!(present & (detail::kUiCanvasGroup | detail::kUiMask))) break;
            const std::uint32_t kinds = detail::UiKindsOf(*component);
            if (!(kinds & (detail::kUiCanvasGroup | detail::kUiMask)) || !component->IsActiveAndEnabled())
                continue;
            if (kinds & detail::kUiCanvasGroup) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                // A group that ignores its parents replaces the inherited state: under a parent
                // that lets raycasts through, it can make its branch hittable again. Otherwise one
                // non-blocking group is enough.
                blocked =
                    group.IgnoreParentGroups() ? !group.BlocksRaycasts() : blocked || !group.BlocksRaycasts();
            } else if (!outside) {
                // Once outside a mask the branch stays outside; no group lifts this.
                outside = !static_cast<const Mask&>(*component).Contains(point);
            }
        }
        for (const auto& component : components) {
            if (!(present & detail::kUiGraphic)) break;
            if (!detail::IsUiKind(*component, detail::kUiGraphic) || !component->IsActiveAndEnabled())
                continue;
            const auto& graphic = static_cast<const Graphic&>(*component);
            // Counted before the hit tests, so the number depends on drawing order and not on
            // where the pointer is.
            const int order = depth++;
            if (blocked || outside || !graphic.RaycastTarget()) continue;
            const RectTransform& rect = graphic.GetRectTransform();
            Vector2 local;
            if (!LocalPoint(rect, point, local) || !rect.GetRect().Contains(local) || !graphic.Raycast(point))
                continue;
            // Filters are asked last, and only those on the graphic's own object.
            if ((present & detail::kUiRaycastFilter) && !FiltersAllow(components, point)) continue;
            RaycastResult hit;
            hit.gameObject = Ref<SceneObject>(graphic.GetObject());
            hit.graphic = Ref<Graphic>(const_cast<Graphic*>(&graphic));
            hit.module = Ref<GraphicRaycaster>(const_cast<GraphicRaycaster*>(module));
            hit.depth = order;
            hit.sortingOrder = sortingOrder;
            hit.canvasOrder = canvasOrder;
            hit.screenPosition = point;
            hit.worldPosition = Vector3(point, 0);
            hits->push_back(hit);
        }
        // Children are walked even when blocked or outside, since the depth count must go on and a
        // group below may lift the block.
        for (int i = 0; i < object.ChildCount(); ++i) Walk(object.GetChild(i), blocked, outside);
    }
};

}  // namespace

int GraphicRaycaster::SortOrderPriority() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? const_cast<Canvas*>(canvas)->RootCanvas().SortingOrder() : 0;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& resultAppendList) const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActive() || !canvas->IsRootCanvas()) return;
    // An index rather than an iterator, because appending may reallocate the list. Hits that were
    // already there keep their places.
    const std::size_t first = resultAppendList.size();
    int canvasOrder = 0;
    if (const UiSystem* ui = UiSystem::TryCurrent()) {
        const std::vector<Canvas*>& canvases = ui->Canvases();
        // The canvas's position in the UI system's list, or the list's size when it is not in it.
        canvasOrder =
            static_cast<int>(std::find(canvases.begin(), canvases.end(), canvas) - canvases.begin());
    }
    Walker walker{eventData.position, this, canvas->SortingOrder(), canvasOrder, 0, &resultAppendList};
    // Groups and masks above the canvas do not count: the canvas is the root of what it draws.
    walker.Walk(GetObject(), false, false);
    std::stable_sort(resultAppendList.begin() + static_cast<std::ptrdiff_t>(first), resultAppendList.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

void GraphicRaycaster::OnEnable() {
    UiBehaviour::OnEnable();
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->AddRaycaster(*this);
}

void GraphicRaycaster::OnDisable() {
    UiBehaviour::OnDisable();
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->RemoveRaycaster(*this);
}

}  // namespace engine
