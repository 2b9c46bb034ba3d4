/*
 * Queues a layout rebuild when a setting changes or the component is switched on or off.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutElement::OnEnable() {
    UiBehaviour::OnEnable();
    SetDirty();
}

void LayoutElement::OnDisable() {
    UiBehaviour::OnDisable();
    // Marked directly, because the IsActive check in SetDirty could drop the request.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace engine
