#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/UI/Abstract/IUiWindow.h"
#include "game/UI/HUD/PopUps/PlaymodePopUp.h"
#include "game/Utils/Event.h"

namespace game {

class PauseManager;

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
class AutoPlayPopUp : public PlaymodePopUp {
public:
    static constexpr std::string_view TypeName = "AutoPlayPopUp";

    engine::Ref<engine::Button> _openButton;

    void Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager);
    void InjectFrom(engine::Container& resolver) override;

    std::int32_t Priority() const override { return 0; }
    void Start() override;
    void OnDestroy() override { _closed.reset(); }
    void Open();

    template <class V>
    void Visit(V& v) {
        v("_openButton", _openButton);
    }

private:
    PauseManager* _pauseManager = nullptr;
    std::optional<Event<>::Subscription> _closed;
};

}  // namespace game
