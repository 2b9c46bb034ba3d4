#pragma once

#include <string_view>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that raises its click event when it is tapped (pressed and released over it without a
// drag) while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static constexpr std::string_view TypeName = "Button";

    UiEvent<>& OnClick() { return _onClick; }
    // Raises the click event as a tap would (nothing when inactive or not interactable).
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

    template <class V>
    void Visit(V& v) {
        Selectable::Visit(v);
    }

private:
    UiEvent<> _onClick;
};

}  // namespace engine
