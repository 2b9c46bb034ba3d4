/*
 * Connects a touch handler to its tooltip content and opens or hides the tooltip window. Start
 * resolves the holder and then the manager, which ShowTooltipView needs along with the injected
 * screen; if one of them is absent, the call does nothing.
 */
#include "game/UI/Tooltips/TooltipTouchHandler.h"

#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/Tooltips/ITooltipDataList.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/Tooltips/TooltipExtensions.h"
#include "game/UI/Tooltips/TooltipView.h"

namespace game {

void TooltipTouchHandler::Start() {
    ITooltipDataHolder* holder = nullptr;
    if (engine::RectTransform* target = tooltipDataHolder.Get()) {
        // A set target is the sole place searched: if its object has no holder, the parents are
        // not tried and the handler is disabled.
        holder = target->GetObject().GetComponent<ITooltipDataHolder>();
    } else {
        holder = GetComponentInParent<ITooltipDataHolder>(true);
    }
    if (!holder) {
        SetEnabled(false);
        return;
    }
    _dataHolder = engine::Ref<ITooltipDataHolder>(holder);
    UiWindowsManager* manager = holder->GetUiWindowsManager();
    if (!manager) manager = GetComponentInParent<UiWindowsManager>(true);
    ui = manager;
    shouldShow = holder->ShouldShow();
}

void TooltipTouchHandler::ShowTooltipView() {
    UiWindowsManager* manager = ui.Get();
    ITooltipDataHolder* holder = _dataHolder.Get();
    if (!manager || !holder || !_screen) return;
    const ITooltipDataList* content = holder->GetTooltipDataList();
    // A holder without a data list still opens the window, with no items.
    TooltipView::TooltipDataList parameters(
        TooltipExtensions::GetClampedScreenPosition(positionDown, clampOffset, *_screen),
        content ? content->DataList() : TooltipDataItems{});
    manager->Show<TooltipView, TooltipView::TooltipDataList>(std::move(parameters), true);
}

void TooltipTouchHandler::CancelTooltip() {
    if (UiWindowsManager* manager = ui.Get()) manager->Hide<TooltipView>();
}

}  // namespace game
