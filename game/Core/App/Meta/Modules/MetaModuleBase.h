#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Core/App/Meta/States/LazyState.h"

namespace game {

// Base of every meta module: the module reaches its record T through a lazy handle, so building the
// module does not load the record; the first read of State() does.
template <class T>
class MetaModuleBase : public IModule {
public:
    // The record of the module.
    T& State() override { return _state.Value(); }

protected:
    // Logs "Create module: {0}" with the module's class name (engine::TypeNameOf<Module>()), at debug level.
    MetaModuleBase(LazyState<T>& state, std::string_view moduleName) : _state(state) {
        engine::Log::Debug("Create module: " + std::string(moduleName));
    }

    LazyState<T>& _state;
};

}  // namespace game
