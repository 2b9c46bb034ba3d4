#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/UI/Abstract/IUiWindow.h"

namespace game {

// The pop-up telling the player that no ad is available now.
class NoAdPopUp final : public engine::Component, public IUiWindow {
public:
    static constexpr std::string_view TypeName = "NoAdPopUp";

    engine::Component& WindowComponent() override { return *this; }
    std::string GetAnalyticsWindowName() override { return std::string(TypeName); }

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
