#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/UI/Abstract/IUiWindow.h"

namespace game {

// A full-screen input blocker, shown while an operation must not be interrupted (a rewarded ad).
class ModalBlockerWindow final : public engine::Component, public IUiWindow {
public:
    static constexpr std::string_view TypeName = "ModalBlockerWindow";

    engine::Component& WindowComponent() override { return *this; }
    std::string GetAnalyticsWindowName() override { return std::string(TypeName); }

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
