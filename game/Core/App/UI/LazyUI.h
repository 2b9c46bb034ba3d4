#pragma once

#include "engine/di/Container.h"
#include "engine/di/TypeList.h"
#include "engine/scene/Ref.h"

namespace game {

class UiWindowsManager;

// The window manager for services that exist before one can be resolved: resolved from the scope
// that made this handle on first use, and again once that manager is gone.
class LazyUI {
public:
    using Dependencies = engine::TypeList<engine::Container&>;
    explicit LazyUI(engine::Container& objectResolver) : _objectResolver(objectResolver) {}

    UiWindowsManager& Value();

private:
    engine::Ref<UiWindowsManager> _ui;
    engine::Container& _objectResolver;
};

}  // namespace game
