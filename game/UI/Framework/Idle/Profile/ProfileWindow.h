#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// The player's profile window of the meta hub; shortcuts that lead elsewhere hide it.
class ProfileWindow : public engine::Component, public IUiWindow<ProfileWindow> {
public:
    static constexpr std::string_view TypeName = "ProfileWindow";

    engine::Component& WindowComponent() override { return *this; }

    template <class V>
    void Visit(V&) {}
};

}  // namespace game
