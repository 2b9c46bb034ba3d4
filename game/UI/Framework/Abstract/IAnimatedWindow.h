#pragma once

#include "engine/async/Task.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

// A window with an animated show and hide, each awaitable to its end.
class IAnimatedWindow : public virtual IUiWindow<> {
public:
    virtual engine::Task<void> Show() = 0;
    virtual engine::Task<void> Hide() = 0;
};

}  // namespace game
