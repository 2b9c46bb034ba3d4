#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Utils/Event.h"

namespace game {

class PauseManager;
class UiWindowsManager;

// A window that holds the battle paused while it is active: it pauses on show and on every frame, so
// that a window closed meanwhile cannot release the pause under it. Closing releases the pause only
// when no other pause window is active, raises OnClosed and destroys the window.
class PauseWindowBase : public engine::Component,
                        public IUiWindow<PauseWindowBase>,
                        public IBackButtonHandler,
                        public engine::Injectable<PauseWindowBase> {
public:
    static constexpr std::string_view TypeName = "PauseWindowBase";

    std::vector<engine::Ref<engine::Button>> closeButtons;
    // Raised when the window closes, before it is destroyed.
    Event<> OnClosed;

    void Inject(PauseManager& pauseManager, UiWindowsManager& windowsManager);

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void Update() override;
    void OnShow() override;
    virtual void Close();
    // The back key closes it as its close button does: hidden only, it would leave the battle paused.
    void HandleBackButton() override { Close(); }

    // Another pause window the manager made, this one excluded, is active.
    bool ShouldKeepPause() const;

    template <class V>
    void Visit(V& v) {
        v("closeButtons", closeButtons);
    }

protected:
    PauseManager* _pauseManager = nullptr;
    UiWindowsManager* UIWindowsManager = nullptr;

private:
    bool _closed = false;
};

}  // namespace game
