#pragma once

#include <cstdint>
#include <string_view>

#include "engine/serialization/EnumNames.h"
#include "game/Data/GameResources/GameResource.h"

namespace game {

enum class ChestType : std::int32_t {
    Common = 0,
    Super = 1,
    Mega = 2,
    CommonExp = 3,
    SuperExp = 4,
    MegaExp = 5
};
ENGINE_ENUM_NAMES(ChestType, Common, Super, Mega, CommonExp, SuperExp, MegaExp)

// A timed chest: its kind and how long it takes to open, in whole seconds.
class ChestResourceData : public GameResource {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chests.ChestResourceData";
    using GameResource::GameResource;
    ChestType Type = ChestType::Common;
    std::int32_t OpenTime = 0;

    template <class V>
    void Visit(V& v) {
        GameResource::Visit(v);
        v("Type", Type);
        v("OpenTime", OpenTime);
    }
};

}  // namespace game
