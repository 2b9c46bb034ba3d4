#pragma once

#include "engine/di/TypeList.h"

namespace game {

// Whether the tutorial still has to be played (its condition lock is still locked).
class ITutorialRestartCheck {
public:
    virtual ~ITutorialRestartCheck() = default;
    virtual bool ShouldRestartGame() const = 0;
};

// What stands for the tutorial until it is built: it is never passed.
class TutorialNotBuilt final : public ITutorialRestartCheck {
public:
    using Interfaces = engine::TypeList<ITutorialRestartCheck>;

    bool ShouldRestartGame() const override { return true; }
};

}  // namespace game
