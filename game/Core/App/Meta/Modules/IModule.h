#pragma once

#include "game/Core/App/Meta/States/IState.h"

namespace game {

// A meta module: a service of the root scope that owns one state record.
class IModule {
public:
    virtual ~IModule() = default;
    virtual IState& State() = 0;
};

}  // namespace game
