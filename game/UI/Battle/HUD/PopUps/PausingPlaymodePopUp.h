#pragma once

#include <optional>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/Battle/HUD/PopUps/PlaymodePopUp.h"
#include "game/Utils/Event.h"

namespace game {

class PauseManager;

// A HUD button that opens a window with the battle paused while it is open: the pause comes first, the
// window's closing clears the pop-up's visibility and resumes, with one closing handler however often
// the window opens. A kind names only the window it opens.
class PausingPlaymodePopUp : public PlaymodePopUp {
public:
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

protected:
    // Shows the window through the window manager; its event raised each time it closes.
    virtual Event<>& ShowWindow(UiWindowsManager& windowsManager) = 0;

private:
    PauseManager* _pauseManager = nullptr;
    std::optional<Event<>::Subscription> _closed;
};

}  // namespace game
