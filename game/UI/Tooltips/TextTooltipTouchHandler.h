#pragma once

#include <string_view>

#include "engine/ui/EventHandlers.h"
#include "game/UI/Tooltips/TooltipTouchHandler.h"

namespace game {

// Opens a text tooltip once a finger has been held for 0.3 s of unscaled time and hides it when the
// finger is lifted.
class TextTooltipTouchHandler : public TooltipTouchHandler,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    static constexpr std::string_view TypeName = "TextTooltipTouchHandler";
    static constexpr float LongClickTime = 0.3f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Update() override;
    void CancelTooltip() override;

    template <class V>
    void Visit(V& v) {
        TooltipTouchHandler::Visit(v);
    }

private:
    bool _isDown = false;
    float _timeDown = 0;
};

}  // namespace game
