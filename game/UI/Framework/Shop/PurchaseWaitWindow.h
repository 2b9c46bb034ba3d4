#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// The modal window shown while a real-money purchase waits for the store: it blocks the screens behind.
class PurchaseWaitWindow : public engine::Component, public IUiWindow<PurchaseWaitWindow> {
public:
    static constexpr std::string_view TypeName = "PurchaseWaitWindow";

    engine::Component& WindowComponent() override { return *this; }

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
