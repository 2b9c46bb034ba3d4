#pragma once

namespace game {

// Whether the tutorial still has to be played (its condition lock is still locked).
class ITutorialRestartCheck {
public:
    virtual ~ITutorialRestartCheck() = default;
    virtual bool ShouldRestartGame() const = 0;
};

}  // namespace game
