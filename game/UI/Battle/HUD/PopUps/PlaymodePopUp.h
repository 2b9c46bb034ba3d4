#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/Utils/Event.h"

namespace game {

class UiWindowsManager;

// A start-of-battle pop-up of the HUD: checked once in the queue, highest priority first, and told when
// another window covers it or no longer does.
class PlaymodePopUp : public engine::Component, public engine::Injectable<PlaymodePopUp> {
public:
    void Inject(UiWindowsManager& windowsManager) { UIWindowsManager = &windowsManager; }

    virtual std::int32_t Priority() const = 0;
    // What the pop-up shows at the start of the battle; the base has nothing to show.
    virtual engine::Task<void> Check();
    virtual void OnOtherPopUpHide() {}
    virtual void OnOtherPopUpShow() {}

    bool Visible() const { return _visible; }
    // Raises VisibilityChanged with the new value, every time.
    void SetVisible(bool visible);
    // Ends when the pop-up's object is destroyed.
    engine::CancellationToken Token() { return DestroyCancellationToken(); }
    // True: another window shows (OnOtherPopUpShow); false: it hides (OnOtherPopUpHide).
    void HideOrShow(bool status);

    Event<bool> VisibilityChanged;

protected:
    UiWindowsManager* UIWindowsManager = nullptr;

private:
    bool _visible = false;
};

}  // namespace game
