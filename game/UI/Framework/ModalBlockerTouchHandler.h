#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RaycastResult.h"

namespace game {

class UiWindowsManager;

// Lets a click inside `allowedTargetRect` through a blocker: the click is raycast through the window
// manager's raycaster and handed to the control under the blocker. Clicks elsewhere are swallowed.
class ModalBlockerTouchHandler : public engine::Component,
                                 public engine::IPointerClickHandler,
                                 public engine::Injectable<ModalBlockerTouchHandler> {
public:
    static constexpr std::string_view TypeName = "ModalBlockerTouchHandler";

    engine::Ref<engine::RectTransform> allowedTargetRect;

    void Inject(UiWindowsManager& uiWindowsManager);
    void OnPointerClick(engine::PointerEventData& eventData) override;

    template <class V>
    void Visit(V& v) {
        v("allowedTargetRect", allowedTargetRect);
    }

private:
    // Reused for every click.
    std::vector<engine::RaycastResult> _raycasts;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
};

}  // namespace game
