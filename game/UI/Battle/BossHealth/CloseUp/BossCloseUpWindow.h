#pragma once

#include "engine/di/TypeList.h"
#include "game/Battle/Camera/IBossCloseUpWindow.h"

namespace game {

class UiWindowsManager;

// The battle camera's banner over a boss that has just died: `BossDefeatedWindow`, opened through the
// window manager (replacing one already shown) and closed when the camera has turned back.
class BossCloseUpWindow final : public IBossCloseUpWindow {
public:
    using Dependencies = engine::TypeList<UiWindowsManager&>;
    explicit BossCloseUpWindow(UiWindowsManager& windows) : _windows(windows) {}

    void Show(Enemy& boss) override;
    // Nothing happens when the banner is gone already (the scene's end can take it first).
    void Close() override;

private:
    UiWindowsManager& _windows;
};

}  // namespace game
