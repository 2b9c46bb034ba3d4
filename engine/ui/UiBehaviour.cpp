/*
 * Finds the rect transform and canvas of a UI behaviour, and starts and stops its watching by the
 * UI system as it is enabled and disabled.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/detail/UiKinds.h"

namespace engine {

RectTransform& UiBehaviour::GetRectTransform() const {
    if (RectTransform* rect = GetObject().GetRectTransform()) return *rect;
    return GetObject().AddRectTransform();
}

Canvas* UiBehaviour::GetCanvas() const {
    for (const SceneObject* o = &GetObject(); o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            // The kind check is what makes the static_cast below valid.
            if (detail::IsUiKind(*component, detail::kUiCanvas) && component->IsActiveAndEnabled()) {
                return static_cast<Canvas*>(component.get());
            }
        }
    }
    return nullptr;
}

void UiBehaviour::OnEnable() {
    // _watched is set only once a UI system took the behaviour, so Watch and Unwatch stay paired.
    if (_watchRect && !_watched) {
        if (UiSystem* ui = UiSystem::TryCurrent()) {
            ui->Watch(*this);
            _watched = true;
        }
    }
}

void UiBehaviour::OnDisable() {
    if (_watched) {
        if (UiSystem* ui = UiSystem::TryCurrent()) ui->Unwatch(*this);
        _watched = false;
    }
}

}  // namespace engine
