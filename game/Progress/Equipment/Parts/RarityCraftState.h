#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "game/Core/App/Meta/States/IState.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The rarity roll's pity counters: per target rarity, the failed rolls toward it since it last came up,
// shared by all parts. Written with every save.
class RarityCraftState final : public IState {
public:
    static constexpr std::string_view TypeName = "Meta.Parts.RarityCraftState";

    std::map<RarityType, std::int32_t> PityProgress = {{RarityType::Uncommon, 0},
                                                       {RarityType::Rare, 0},
                                                       {RarityType::Epic, 0},
                                                       {RarityType::Legendary, 0},
                                                       {RarityType::Ultimate, 0}};

    template <class V>
    void Visit(V& v) {
        v("PityProgress", PityProgress);
    }
};

}  // namespace game
