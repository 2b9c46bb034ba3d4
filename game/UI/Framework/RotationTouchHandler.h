#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "game/Battle/Player/InputProvider.h"

namespace game {

// Relays the finger's movement of every drag event to the input provider as a swipe.
class RotationTouchHandler : public engine::Component,
                             public engine::IDragHandler,
                             public engine::Injectable<RotationTouchHandler> {
public:
    static constexpr std::string_view TypeName = "RotationTouchHandler";

    void Inject(InputProvider* inputProvider) { _inputProvider = inputProvider; }
    void OnDrag(engine::PointerEventData& eventData) override {
        if (_inputProvider) _inputProvider->SetSwipe(eventData.delta);
    }

    template <class V>
    void Visit(V&) {}

private:
    InputProvider* _inputProvider = nullptr;
};

}  // namespace game
