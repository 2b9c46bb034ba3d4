#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// An input blocker: what it covers and blocks is given by its object template. Flows show it around
// a step that must not be interrupted (a rewarded ad being shown).
class ModalBlockerWindow : public engine::Component,
                           public IUiWindow<ModalBlockerWindow>,
                           public IBackButtonHandler {
public:
    // The back key does not lift a block: the step it guards ends it.
    void HandleBackButton() override {}
    static constexpr std::string_view TypeName = "ModalBlockerWindow";
    engine::Component& WindowComponent() override { return *this; }
};

}  // namespace game
