#include "engine/ui/UiQuery.h"

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {
namespace {

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        if (slash != 0) parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Whether `object` and its ancestors end with the names of `parts`.
bool EndsWith(const SceneObject& object, const std::vector<std::string_view>& parts) {
    const SceneObject* o = &object;
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (!o || o->Name() != parts[i]) return false;
        o = o->Parent();
    }
    return true;
}

SceneObject* Search(SceneObject& object, const std::vector<std::string_view>& parts, bool activeOnly) {
    if (activeOnly && !object.ActiveInHierarchy()) return nullptr;
    if (EndsWith(object, parts)) return &object;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = Search(object.GetChild(i), parts, activeOnly)) return found;
    }
    return nullptr;
}

bool IsInside(const SceneObject* object, const SceneObject& ancestor) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

}  // namespace

SceneObject* UiQuery::Find(std::string_view pathOrName) {
    SceneSystem* scenes = SceneSystem::TryCurrent();
    const std::vector<std::string_view> parts = Split(pathOrName);
    if (!scenes || parts.empty()) return nullptr;
    if (pathOrName.find('/') != std::string_view::npos) {
        if (SceneObject* exact = scenes->FindObject(pathOrName)) return exact;
    }
    std::vector<Scene*> all = scenes->LoadedScenes();
    all.push_back(&scenes->PersistentScene());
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
    return underCanvas && alpha > 0 && rect && rect->width > 0 && rect->height > 0;
}

UiTargetInfo UiQuery::Inspect(const SceneObject& object) {
    UiTargetInfo info;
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

}  // namespace engine
