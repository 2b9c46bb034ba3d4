#pragma once

#include "engine/di/TypeList.h"

namespace engine {
class Container;
}

namespace game {

class IEffectCardEventHandler;
class IdleLevelDataHolder;

// The choice handler of the running mode, from the battle scene's container: world boss and hard mode
// have one, every other mode none.
class EffectCardEventHandleFactory {
public:
    using Dependencies = engine::TypeList<engine::Container&, IdleLevelDataHolder&>;
    EffectCardEventHandleFactory(engine::Container& resolver, IdleLevelDataHolder& levelDataHolder);

    // Null for a mode without choices, or whose scene does not register its handler. The container owns
    // the handler.
    IEffectCardEventHandler* Create();

private:
    engine::Container& _resolver;
    IdleLevelDataHolder& _levelDataHolder;
};

}  // namespace game
