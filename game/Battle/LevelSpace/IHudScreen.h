#pragma once

namespace game {

// The battle HUD as the battle's flow sees it: hidden around a boss's death, shown again after.
class IHudScreen {
public:
    virtual ~IHudScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace game
