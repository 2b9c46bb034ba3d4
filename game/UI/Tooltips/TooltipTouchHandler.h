#pragma once

#include "engine/di/Injectable.h"
#include "engine/math/Math.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/UI/Tooltips/ITooltipDataHolder.h"

namespace game {

class UiWindowsManager;

// Base of the touch handlers that open the tooltip window with the content of a data holder: the one
// of `tooltipDataHolder` when set, else the nearest above the handler. Without a holder the handler
// switches itself off. The manager is the holder's, else the nearest one above.
class TooltipTouchHandler : public engine::Component, public engine::Injectable<TooltipTouchHandler> {
public:
    engine::Ref<engine::RectTransform> tooltipDataHolder;
    engine::Ref<UiWindowsManager> ui;
    engine::Vector2 positionDown{0.0f};
    // The margin used when the point lies off the screen.
    engine::Vector2 clampOffset{0.0f};
    // The holder's answer when the handler started.
    bool shouldShow = false;

    void Inject(engine::Screen& screen) { _screen = &screen; }
    void Start() override;

    // Opens the tooltip at the clamped `positionDown` with the holder's content.
    void ShowTooltipView();
    virtual void CancelTooltip();

    ITooltipDataHolder* DataHolder() const { return _dataHolder.Get(); }

    template <class V>
    void Visit(V& v) {
        v("tooltipDataHolder", tooltipDataHolder);
        v("clampOffset", clampOffset);
    }

protected:
    TooltipTouchHandler() = default;

private:
    engine::Screen* _screen = nullptr;
    engine::Ref<ITooltipDataHolder> _dataHolder;
};

}  // namespace game
