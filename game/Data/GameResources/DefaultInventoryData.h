/*
 * Holds the list of resources, grades and counts a new player starts with, as one single
 * definition. A visitor reaches the list first and, through it, the three fields of each entry.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/Grade.h"

namespace game {

// One entry of the starting inventory.
struct DefaultInventoryResource {
    DefinitionRef<GameResourceBase> res;
    // An entry that sets neither grade nor count stays at Common and 0.
    game::Grade grade = game::Grade::Common;
    std::int32_t count = 0;

    template <class V>
    void Visit(V& v) {
        v("res", res);
        v("grade", grade);
        v("count", count);
    }
};

// The starting inventory of a new player.
class DefaultInventoryData final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.GameResources.DefaultInventoryData";

    std::vector<DefaultInventoryResource> defaultInventoryResources;

    template <class V>
    void Visit(V& v) {
        v("defaultInventoryResources", defaultInventoryResources);
    }
};

}  // namespace game
