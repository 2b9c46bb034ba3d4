#pragma once

namespace game {

class Enemy;

// The banner the battle camera shows while it lingers on a boss that has just died: the HUD opens it
// through its window manager (replacing one already shown) and closes it when the camera is back.
class IBossCloseUpWindow {
public:
    virtual ~IBossCloseUpWindow() = default;
    virtual void Show(Enemy& boss) = 0;
    virtual void Close() = 0;
};

}  // namespace game
