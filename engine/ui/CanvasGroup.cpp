/*
 * Decides whether canvas groups let an object be interacted with, and tells the selectables in a
 * group's subtree when that answer may have changed. Both setters, OnEnable and OnDisable notify
 * through NotifyChanged, while AllowsInteraction caches nothing and walks up the hierarchy at each
 * call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {

void CanvasGroup::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (_ignoreParentGroups == value) return;
    _ignoreParentGroups = value;
    NotifyChanged();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        bool ignoreParents = false;
        for (const auto& component : o->Components()) {
            if (!detail::IsUiKind(*component, detail::kUiCanvasGroup)) continue;
            const auto* group = static_cast<const CanvasGroup*>(component.get());
            if (!group->IsActive()) continue;
            // A blocking group wins even if it ignores its parents: that flag only takes effect
            // once the object's own groups have all passed.
            if (!group->_interactable) return false;
            ignoreParents = ignoreParents || group->_ignoreParentGroups;
        }
        if (ignoreParents) return true;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    UiBehaviour::OnEnable();
    NotifyChanged();
}

void CanvasGroup::OnDisable() {
    UiBehaviour::OnDisable();
    NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
    if (!GetObject().ActiveInHierarchy()) return;
    for (Selectable* selectable : GetComponentsInChildren<Selectable>()) selectable->OnCanvasGroupChanged();
}

}  // namespace engine
