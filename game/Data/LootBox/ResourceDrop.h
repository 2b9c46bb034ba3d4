#pragma once

#include <cstdint>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// A resource of a loot box's pull, its amount drawn in [From, To] (both included).
struct ResourceDrop {
    DefinitionRef<GameResourceBase> Resource;
    std::int32_t From = 0;
    std::int32_t To = 0;

    template <class V>
    void Visit(V& v) {
        v("Resource", Resource);
        v("From", From);
        v("To", To);
    }
};

}  // namespace game
