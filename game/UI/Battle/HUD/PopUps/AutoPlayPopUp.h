#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Battle/HUD/PopUps/PausingPlaymodePopUp.h"
#include "game/Utils/Event.h"

namespace game {

// The auto play window as the HUD opens it; the auto play feature derives its window from it, so the
// HUD needs nothing of auto play itself.
class AutoPlayWindowBase : public engine::Component, public IUiWindow<AutoPlayWindowBase> {
public:
    static constexpr std::string_view TypeName = "AutoPlayWindow";

    engine::Component& WindowComponent() override { return *this; }

    // Raised each time the window closes, by either way.
    Event<> OnClose;
};

// The HUD's button that opens the auto play window, with the battle paused while it is open.
class AutoPlayPopUp : public PausingPlaymodePopUp {
public:
    static constexpr std::string_view TypeName = "AutoPlayPopUp";

protected:
    Event<>& ShowWindow(UiWindowsManager& windowsManager) override;
};

}  // namespace game
