#pragma once

#include <string_view>

#include "engine/ui/EventHandlers.h"
#include "game/UI/Tooltips/TooltipTouchHandler.h"

namespace game {

// Opens an icon tooltip at once on a tap, pointing at the middle of the bottom edge of
// `tooltipDataHolder` (which must be set); a drag hides it.
class ImageTooltipTouchHandler : public TooltipTouchHandler,
                                 public engine::IPointerDownHandler,
                                 public engine::IBeginDragHandler,
                                 public engine::IDragHandler {
public:
    static constexpr std::string_view TypeName = "ImageTooltipTouchHandler";

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    template <class V>
    void Visit(V& v) {
        TooltipTouchHandler::Visit(v);
    }
};

}  // namespace game
