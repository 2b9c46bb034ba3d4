/*
 * Turns the active root canvases into one draw list by a recursive walk of their objects. Build
 * filters and sorts the roots, then gives each its own Emitter, whose counter numbers the
 * graphics. Alpha, clip and visibility travel down as arguments, so what one branch changes never
 * reaches its siblings. Hidden graphics are still numbered, so the walk goes on below an invisible
 * object and stops only at inactive ones.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <optional>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace {

// No `a` means no clip so far. Disjoint rectangles give a zero size, not a negative one: 0..10 and
// 20..30 on an axis give min 20 and max 20.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const Vector2 min = glm::max(a->Min(), b.Min());
    const Vector2 max = glm::max(min, glm::min(a->Max(), b.Max()));
    return Rect::MinMax(min, max);
}

}  // namespace

struct UiRenderer::Emitter {
    UiDrawList& list;
    float scale;
    int depth = 0;

    void Walk(const SceneObject& object, float alpha, const std::optional<Rect>& clip, bool visible) {
        if (!object.ActiveInHierarchy()) return;
        const auto components = object.Components();
        // A mask narrows only `childClip`; the graphics of its own object are still clipped by
        // `clip`, from the masks above.
        std::optional<Rect> childClip = clip;
        bool masked = false;
        bool showMaskGraphic = true;
        for (const auto& component : components) {
            const std::uint32_t kinds = detail::UiKindsOf(*component);
            if (!(kinds & (detail::kUiCanvasGroup | detail::kUiMask)) || !component->IsActiveAndEnabled())
                continue;
            if (kinds & detail::kUiCanvasGroup) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores
                // its parents.
                alpha = group.IgnoreParentGroups() ? group.Alpha() : alpha * group.Alpha();
            } else {
                const auto& mask = static_cast<const Mask&>(*component);
                childClip = Intersect(childClip, mask.ScreenRect());
                masked = true;
                showMaskGraphic = showMaskGraphic && mask.ShowMaskGraphic();
            }
        }
        // Passed on to the children too, since nothing inside an empty clip can show.
        if (childClip && (childClip->width <= 0 || childClip->height <= 0)) visible = false;
        for (const auto& component : components) {
            if (!detail::IsUiKind(*component, detail::kUiGraphic) || !component->IsActiveAndEnabled())
                continue;
            auto& graphic = static_cast<Graphic&>(*component);
            Number(graphic, depth++);
            if (!visible || alpha <= 0 || (masked && !showMaskGraphic)) continue;
            const UiMesh& mesh = graphic.GetMesh(scale);
            if (mesh.Empty()) continue;
            Color tint = graphic.Tint();
            tint.a *= alpha;
            if (tint.a <= 0) continue;
            const Rect* clipRect = clip ? &*clip : nullptr;
            list.AddMesh(mesh, graphic.GetTransform().LocalToWorldMatrix(), tint, clipRect);
        }
        for (int i = 0; i < object.ChildCount(); ++i) Walk(object.GetChild(i), alpha, childClip, visible);
    }
};

void UiRenderer::Number(Graphic& graphic, int depth) {
    graphic._depth = depth;
}

void UiRenderer::Build(const std::vector<Canvas*>& canvases, std::vector<Canvas*>& roots,
                       UiDrawList& drawList) {
    roots.clear();
    for (Canvas* canvas : canvases) {
        if (canvas->IsActive() && canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    // Stable, in place: std::stable_sort would take a buffer every frame, and there are few canvases.
    for (std::size_t i = 1; i < roots.size(); ++i) {
        // The strict comparison stops at equal orders, so canvases of the same order stay as
        // listed: 2, 1, 1 becomes 1, 1, 2 without swapping the two 1s.
        for (std::size_t j = i; j > 0 && roots[j]->SortingOrder() < roots[j - 1]->SortingOrder(); --j) {
            std::swap(roots[j], roots[j - 1]);
        }
    }
    for (Canvas* canvas : roots) {
        Emitter emitter{drawList, canvas->ScaleFactor()};
        emitter.Walk(canvas->GetObject(), 1.0f, std::nullopt, true);
    }
}

}  // namespace engine
