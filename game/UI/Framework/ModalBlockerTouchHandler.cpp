/*
 * Forwards a click that lands in the allowed rectangle to whatever lies beneath this object. A
 * click outside the rectangle, a missing raycaster or an empty hit list ends the handling early.
 */
#include "game/UI/Framework/ModalBlockerTouchHandler.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Framework/RectTransformExtensions.h"

namespace game {

void ModalBlockerTouchHandler::Inject(UiWindowsManager& uiWindowsManager) {
    _graphicRaycaster = uiWindowsManager.GetObject().GetComponent<engine::GraphicRaycaster>();
}

void ModalBlockerTouchHandler::OnPointerClick(engine::PointerEventData& eventData) {
    engine::RectTransform* allowed = allowedTargetRect.Get();
    if (!allowed || !RectTransformExtensions::ContainsScreenPoint(*allowed, eventData.position)) return;
    engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get();
    if (!raycaster) return;
    _raycasts.clear();
    raycaster->Raycast(eventData, _raycasts);
    // Greatest depth first, so index 0 is the topmost hit.
    std::sort(
        _raycasts.begin(), _raycasts.end(),
        [](const engine::RaycastResult& a, const engine::RaycastResult& b) { return a.depth > b.depth; });
    if (_raycasts.empty()) return;
    std::size_t chosen = 0;
    // Skipping its own object keeps the handler from calling itself: hits of blocker, button
    // choose index 1, and the blocker alone forwards nothing.
    if (_raycasts[0].gameObject.Get() == &GetObject()) {
        if (_raycasts.size() < 2) return;
        chosen = 1;
    }
    engine::SceneObject* target = _raycasts[chosen].gameObject.Get();
    if (!target) return;
    // The handler is looked up on the hit object itself, not on its parents.
    if (auto* handler = target->GetComponent<engine::IPointerClickHandler>())
        handler->OnPointerClick(eventData);
}

}  // namespace game
