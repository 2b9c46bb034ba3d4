/*
 * Finds which layout root a change affects, queues it once and later lays out its whole subtree.
 * RunPass finishes the horizontal axis before the vertical one; on each axis Calculate climbs from
 * the children to collect sizes, then Control goes down from the root to set rectangles. Every run
 * takes a new pass number, which Control stamps on the behaviours it drives. Kind flags decide
 * which components take part, and disabled ones are passed over.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace {

bool HasActive(const SceneObject& object, std::uint32_t kinds) {
    for (const auto& component : object.Components()) {
        if (detail::IsUiKind(*component, kinds) && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) ++depth;
    return depth;
}

// Numbers the passes run without a current UI system. It counts apart from _pass, so the two can
// give equal numbers.
std::uint64_t g_localPass = 0;

}  // namespace

// Climbs while each parent has a rect transform and an active group. With groups A over B over a
// text, the text leads to A; a plain object between A and B stops the climb, and B is the root.
RectTransform* LayoutRebuilder::FindLayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    for (SceneObject* parent = rect.GetObject().Parent(); parent; parent = parent->Parent()) {
        RectTransform* parentRect = parent->GetRectTransform();
        if (!parentRect || !HasActive(*parent, detail::kUiLayoutGroup)) break;
        root = parentRect;
    }
    // With no group above, the root is still the object itself, which counts only if it has an
    // active controller of its own.
    return HasActive(root->GetObject(), detail::kUiLayoutController) ? root : nullptr;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    UiSystem* ui = UiSystem::TryCurrent();
    if (!ui) return;
    // The object itself may be going inactive: its group above still has to close the gap.
    RectTransform* root = FindLayoutRoot(rect);
    if (root && root->GetObject().ActiveInHierarchy()) ui->Layout().Mark(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (UiSystem* ui = UiSystem::TryCurrent()) {
        ui->Layout().Rebuild(root);
    } else {
        RunPass(root, ++g_localPass);
    }
}

void LayoutRebuilder::Mark(RectTransform& root) {
    // Each root is queued once, however many of its descendants are marked before the rebuild.
    for (const Ref<RectTransform>& queued : _queue) {
        if (queued.Get() == &root) return;
    }
    _queue.emplace_back(root);
}

std::uint64_t LayoutRebuilder::RebuildQueued() {
    const std::uint64_t pass = ++_pass;
    // Marks made while rebuilding wait for the next round.
    _running.swap(_queue);
    _queue.clear();
    std::erase_if(_running, [](const Ref<RectTransform>& r) { return !r.IsAlive(); });
    std::stable_sort(_running.begin(), _running.end(),
                     [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
                         // Outer roots go first, so that an inner root is laid out in the
                         // rectangle its ancestors have already received. Roots of equal depth
                         // keep the order they were marked in.
                         return Depth(a->GetObject()) < Depth(b->GetObject());
                     });
    for (const Ref<RectTransform>& root : _running) {
        // Checked again here, because the pass of an earlier root may have destroyed this one or
        // made it inactive.
        if (RectTransform* r = root.Get(); r && r->GetObject().ActiveInHierarchy()) RunPass(*r, pass);
    }
    _running.clear();
    return pass;
}

std::uint64_t LayoutRebuilder::Rebuild(RectTransform& root) {
    const std::uint64_t pass = ++_pass;
    RunPass(root, pass);
    return pass;
}

// The vertical sizes are computed only after the widths are set, so an element whose height
// depends on its width, such as wrapped text, can read the final width.
void LayoutRebuilder::RunPass(RectTransform& root, std::uint64_t pass) {
    Calculate(root, 0);
    Control(root, 0, pass);
    Calculate(root, 1);
    Control(root, 1, pass);
}

void LayoutRebuilder::Calculate(RectTransform& rect, int axis) {
    // Children first: a parent's sizes come from its children's.
    SceneObject& object = rect.GetObject();
    // An object with neither an active element nor an active group ends the descent, and nothing
    // below it is calculated from here.
    if (!HasActive(object, detail::kUiLayoutElement | detail::kUiLayoutGroup)) return;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (RectTransform* child = object.GetChild(i).GetRectTransform()) Calculate(*child, axis);
    }
    for (const auto& component : object.Components()) {
        if (!detail::IsUiKind(*component, detail::kUiLayoutElement) || !component->IsActiveAndEnabled())
            continue;
        ILayoutElement* element = detail::AsLayoutElement(*component);
        if (axis == 0) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void LayoutRebuilder::Control(RectTransform& rect, int axis, std::uint64_t pass) {
    // Parents first: children are placed in their parent's rectangle. A subtree without a controller
    // here is left alone (any controller deeper in it is a root of its own).
    SceneObject& object = rect.GetObject();
    if (!HasActive(object, detail::kUiLayoutController)) return;
    for (int round = 0; round < 2; ++round) {
        // Self controllers size their own rectangle before the groups place the children in it.
        const std::uint32_t wanted =
            round == 0 ? static_cast<std::uint32_t>(detail::kUiLayoutSelfController) : 0u;
        for (const auto& component : object.Components()) {
            const std::uint32_t kinds = detail::UiKindsOf(*component);
            if (!(kinds & detail::kUiLayoutController) || !component->IsActiveAndEnabled()) continue;
            // Masking leaves the self-controller flag or 0, which matches exactly one of the two
            // rounds, so each active controller runs once per axis.
            if ((kinds & detail::kUiLayoutSelfController) != wanted) continue;
            // The flag check guards the cast, as not every controller need be a UiBehaviour. The
            // stamp comes before the call, so code run from within SetLayout* already sees this
            // pass.
            if (kinds & detail::kUiBehaviour) static_cast<UiBehaviour*>(component.get())->_layoutPass = pass;
            ILayoutController* controller = detail::AsLayoutController(*component);
            if (axis == 0) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (RectTransform* child = object.GetChild(i).GetRectTransform()) Control(*child, axis, pass);
    }
}

}  // namespace engine
