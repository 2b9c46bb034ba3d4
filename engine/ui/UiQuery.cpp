/*
 * Answers questions about single UI objects, keeping nothing between calls. Find turns a path or
 * name into an object, and ScreenRect gives the bounds on which IsShown and both inspections rest.
 * Inspect asks the event system what a tap at the centre would hit. InspectVisibility runs its
 * checks in a fixed sequence and returns at the first that fails: shown, on the screen, inside the
 * masks, under no image of a later canvas, under no later raycast hit. The second to last is
 * needed because an image may hide an object without taking taps.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace {

// Empty pieces are dropped, so "/Canvas//Ok/" gives "Canvas" and "Ok". The parts are views into
// `path` and are valid only as long as its characters are.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        if (slash != 0) parts.push_back(path.substr(0, slash));
        // Needed to end the loop: npos + 1 wraps to 0, so remove_prefix would take nothing away
        // and the last name would be added again and again.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Whether `object` and its ancestors end with the names of `parts`.
bool EndsWith(const SceneObject& object, const std::vector<std::string_view>& parts) {
    const SceneObject* o = &object;
    // Compares from the last name upwards, starting with the object itself. Running out of
    // ancestors before names is a mismatch, while an empty `parts` would match any object.
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (!o || o->Name() != parts[i]) return false;
        o = o->Parent();
    }
    return true;
}

// Tests an object before its children, so the shallower match on a branch wins. With `activeOnly`,
// an inactive object ends the search of its whole subtree.
SceneObject* Search(SceneObject& object, const std::vector<std::string_view>& parts, bool activeOnly) {
    if (activeOnly && !object.ActiveInHierarchy()) return nullptr;
    if (EndsWith(object, parts)) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = Search(object.GetChild(i), parts, activeOnly)) return found;
    }
    return nullptr;
}

// Unlike a strict ancestor test, an object counts as inside itself. A null object is inside
// nothing.
bool IsInside(const SceneObject* object, const SceneObject& ancestor) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

// Where a root canvas is drawn: by sorting order, then (within one order) by when it was enabled.
struct DrawPlace {
    // The defaulted comparison goes by member order, so sortingOrder must stay first: {1, 5} comes
    // before {2, 0}.
    int sortingOrder = 0;
    int canvasOrder = 0;
    friend auto operator<=>(const DrawPlace&, const DrawPlace&) = default;
};

// The index in `canvases` serves as the canvas order, and a canvas not in the list sorts after
// those that are. InspectVisibility compares it with a raycast hit's canvasOrder, so the two must
// count alike.
DrawPlace PlaceOf(const Canvas& root, const std::vector<Canvas*>& canvases) {
    const auto it = std::find(canvases.begin(), canvases.end(), &root);
    return {root.SortingOrder(), static_cast<int>(it - canvases.begin())};
}

// The outermost enabled canvas at or above `object`, or nullptr.
const Canvas* RootCanvasOf(const SceneObject& object) {
    const Canvas* root = nullptr;
    // The walk does not stop at the first canvas but overwrites `root` on the way up, which leaves
    // the outermost.
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (detail::IsUiKind(*component, detail::kUiCanvas) && component->IsActiveAndEnabled())
                root = static_cast<const Canvas*>(component.get());
        }
    }
    return root;
}

// The object of the last filled graphic (an image) drawn over `point` in a canvas's hierarchy: faded
// out by no canvas group and inside every mask above it.
struct CoverWalker {
    Vector2 point;
    const SceneObject* found = nullptr;

    // `outside` holds for the object's own graphics and `childrenOutside` for its children, as a
    // mask does not cut the graphic beside it. Groups and masks are read in a first pass so that
    // `alpha` is final before a graphic is judged.
    void Walk(const SceneObject& object, float alpha, bool outside) {
        if (!object.ActiveInHierarchy()) return;
        bool childrenOutside = outside;
        for (const auto& component : object.Components()) {
            const std::uint32_t kinds = detail::UiKindsOf(*component);
            if (!(kinds & (detail::kUiCanvasGroup | detail::kUiMask)) || !component->IsActiveAndEnabled())
                continue;
            if (kinds & detail::kUiCanvasGroup) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                alpha = group.IgnoreParentGroups() ? group.Alpha() : alpha * group.Alpha();
            } else if (!static_cast<const Mask&>(*component).Contains(point)) {
                childrenOutside = true;
            }
        }
        for (const auto& component : object.Components()) {
            if (!detail::IsUiKind(*component, detail::kUiGraphic) || !component->IsActiveAndEnabled())
                continue;
            const auto* graphic = static_cast<const Graphic*>(component.get());
            // Texts draw their glyphs, not their rectangle.
            const bool fills = dynamic_cast<const Image*>(graphic) || dynamic_cast<const RawImage*>(graphic);
            if (outside || !fills || alpha * graphic->Tint().a <= 0) continue;
            const std::optional<Rect> rect = UiQuery::ScreenRect(object);
            // Objects are visited in drawing order, so overwriting `found` leaves the one drawn
            // last. An image counts by its whole rectangle, whatever its picture leaves
            // transparent.
            if (rect && rect->width > 0 && rect->height > 0 && rect->Contains(point)) found = &object;
        }
        for (int i = 0; i < object.ChildCount(); ++i) Walk(object.GetChild(i), alpha, childrenOutside);
    }
};

// Where the object is drawn on its canvas (Graphic::Depth of the last frame drawn): its own graphic, else
// the last one of its subtree; -1 when it draws nothing.
int DrawnDepth(const SceneObject& object) {
    // For a button with a background at depth 4 and a label at 5, this gives 4. A hit on that
    // label is then deeper than the button, but InspectVisibility disregards it because it lies
    // inside the object.
    if (const Graphic* own = object.GetComponent<Graphic>(); own && own->IsActiveAndEnabled())
        return own->Depth();
    int depth = -1;
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.GetChild(i);
        if (child.ActiveInHierarchy()) depth = std::max(depth, DrawnDepth(child));
    }
    return depth;
}

}  // namespace

SceneObject* UiQuery::Find(std::string_view pathOrName) {
    SceneSystem* scenes = SceneSystem::TryCurrent();
    const std::vector<std::string_view> parts = Split(pathOrName);
    // A string of slashes alone has no parts and must stop here, since EndsWith would accept the
    // first object it was given.
    if (!scenes || parts.empty()) return nullptr;
    if (pathOrName.find('/') != std::string_view::npos) {
        if (SceneObject* exact = scenes->FindObject(pathOrName)) return exact;
    }
    // A copy of the list, so that the persistent scene can be added. It is searched last.
    std::vector<Scene*> all = scenes->LoadedScenes();
    all.push_back(&scenes->PersistentScene());
    // The active pass goes through all scenes before the inactive one starts, so an active "Ok" in
    // the last scene wins over an inactive "Ok" in the first.
    for (bool activeOnly : {true, false}) {
        for (Scene* scene : all) {
            for (int i = 0; i < scene->RootCount(); ++i) {
                if (SceneObject* found = Search(scene->GetRoot(i), parts, activeOnly)) return found;
            }
        }
    }
    return nullptr;
}

std::optional<Rect> UiQuery::ScreenRect(const SceneObject& object) {
    const RectTransform* rect = object.GetRectTransform();
    if (!rect) return std::nullopt;
    // The bounds of a rotated rectangle are larger than the rectangle: a 100x100 square turned by
    // 45 degrees gives about 141x141. Neither the screen nor a mask cuts them.
    const auto corners = rect->GetWorldCorners();
    Vector2 min{corners[0]}, max{corners[0]};
    for (const Vector3& c : corners) {
        min = glm::min(min, Vector2(c));
        max = glm::max(max, Vector2(c));
    }
    return Rect::MinMax(min, max);
}

bool UiQuery::IsShown(const SceneObject& object) {
    if (!object.ActiveInHierarchy() || !object.GetRectTransform()) return false;
    bool underCanvas = false;
    float alpha = 1;
    // Set once a group that ignores its parents has been counted. Groups further up are then left
    // out: a group of 0.5 that ignores a parent of 0 gives 0.5. The loop still goes on, because
    // the canvas may be higher up.
    bool alphaSettled = false;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            const std::uint32_t kinds = detail::UiKindsOf(*component);
            if (!component->IsActiveAndEnabled()) continue;
            if (kinds & detail::kUiCanvas) underCanvas = true;
            if ((kinds & detail::kUiCanvasGroup) && !alphaSettled) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                alpha *= group.Alpha();
                alphaSettled = group.IgnoreParentGroups();
            }
        }
    }
    const std::optional<Rect> rect = ScreenRect(object);
    // Neither a graphic nor a place on the screen is required, so an empty container or an object
    // beyond the screen's edge can count as shown.
    return underCanvas && alpha > 0 && rect && rect->width > 0 && rect->height > 0;
}

UiTargetInfo UiQuery::Inspect(const SceneObject& object) {
    UiTargetInfo info;
    // Filled in before the first return, so the rectangle and centre are also there for objects
    // that are not shown.
    if (const std::optional<Rect> rect = ScreenRect(object)) {
        info.screenRect = *rect;
        info.center = rect->Center();
    }
    if (!IsShown(object)) {
        info.state = UiTargetInfo::State::NotShown;
        return info;
    }
    const Selectable* control = object.GetComponentInParent<Selectable>();
    if ((control && !control->IsInteractable()) || !CanvasGroup::AllowsInteraction(object)) {
        info.state = UiTargetInfo::State::NotInteractable;
        return info;
    }
    info.state = UiTargetInfo::State::Tappable;
    // Without an event system, or when the ray hits nothing, the state stays Tappable and
    // `topObject` stays unset.
    if (EventSystem* events = EventSystem::TryCurrent()) {
        if (const auto top = events->RaycastTop(info.center)) {
            SceneObject* hit = top->gameObject.Get();
            info.topObject = Ref<SceneObject>(hit);
            // A tap reaches the object when it lands on it, inside it, or on something it lies on.
            if (hit && !IsInside(hit, object) && !IsInside(&object, *hit))
                info.state = UiTargetInfo::State::Covered;
        }
    }
    return info;
}

std::string UiQuery::PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

UiVisibilityInfo UiQuery::InspectVisibility(const SceneObject& object) {
    UiVisibilityInfo info;
    if (const std::optional<Rect> rect = ScreenRect(object)) info.center = rect->Center();
    const UiSystem* ui = UiSystem::TryCurrent();
    const Canvas* root = RootCanvasOf(object);
    // Without a UiSystem or an enabled canvas, the result keeps its default state, NotShown.
    if (!ui || !root || !IsShown(object)) return info;
    const Screen& screen = ui->GetScreen();
    const Vector2 c = info.center;
    // The far edges are outside: on a screen 1920 wide, x = 1919.5 is on it and x = 1920 is not.
    if (c.x < 0 || c.y < 0 || c.x >= static_cast<float>(screen.Width()) ||
        c.y >= static_cast<float>(screen.Height())) {
        info.state = UiVisibilityInfo::State::OffScreen;
        return info;
    }
    // Starts at the parent, since a mask on the object itself cuts its children and not the
    // object. Of several masks that miss the centre, the nearest is reported.
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        const Mask* mask = o->GetComponent<Mask>();
        if (mask && mask->IsActiveAndEnabled() && !mask->Contains(c)) {
            info.state = UiVisibilityInfo::State::Clipped;
            info.other = Ref<SceneObject>(const_cast<SceneObject*>(o));
            return info;
        }
    }
    const std::vector<Canvas*>& canvases = ui->Canvases();
    const DrawPlace own = PlaceOf(*root, canvases);
    // What a canvas drawn later paints over the point hides the object, whether or not it takes taps.
    std::optional<DrawPlace> coverPlace;
    for (const Canvas* canvas : canvases) {
        if (canvas == root || !canvas->IsActive() || !canvas->IsRootCanvas()) continue;
        const DrawPlace place = PlaceOf(*canvas, canvases);
        // Skips canvases drawn before the object's own or before the best cover so far. With the
        // object at {0, 1} and a cover at {5, 0}, {3, 2} is skipped and {5, 2} is walked.
        if (place < own || (coverPlace && place < *coverPlace)) continue;
        CoverWalker walker{c};
        walker.Walk(canvas->GetObject(), 1.0f, false);
        if (!walker.found) continue;
        // Set only after an image was found, so a later canvas with nothing over the point does
        // not count as a cover.
        coverPlace = place;
        info.other = Ref<SceneObject>(const_cast<SceneObject*>(walker.found));
    }
    if (coverPlace) {
        info.state = UiVisibilityInfo::State::Covered;
        return info;
    }
    // Finds what the canvas walk leaves out, above all later graphics on the object's own canvas,
    // as far as they take raycasts. Without an event system this step is skipped and the object
    // counts as visible.
    if (EventSystem* events = EventSystem::TryCurrent()) {
        PointerEventData data;
        data.position = c;
        std::vector<RaycastResult> hits;
        events->RaycastAll(data, hits);
        if (!hits.empty()) {
            // The topmost hit hides the object when it is drawn after it: on a later canvas, or later on
            // its own (a background it lies on is drawn before it).
            const RaycastResult& hit = hits.front();
            const DrawPlace place{hit.sortingOrder, hit.canvasOrder};
            const SceneObject* top = hit.gameObject.Get();
            // On the same canvas the depth decides: for an object at depth 4, a hit at 7 lies
            // above it and one at 2 is its background. An object that draws nothing has depth -1,
            // so a hit of depth 0 or more is above it.
            const bool above = own < place || (place == own && hit.depth > DrawnDepth(object));
            // A hit inside the object is part of it, and a hit on one of its ancestors is
            // something it lies on, so neither covers it.
            if (top && above && !IsInside(top, object) && !IsInside(&object, *top)) {
                info.state = UiVisibilityInfo::State::Covered;
                info.other = Ref<SceneObject>(const_cast<SceneObject*>(top));
                return info;
            }
        }
    }
    info.state = UiVisibilityInfo::State::Visible;
    return info;
}

}  // namespace engine
