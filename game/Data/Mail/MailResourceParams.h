#pragma once

#include <cstdint>

#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Data/Idle/Rarity/RarityType.h"

namespace game {

// The part a server reward of a parts group describes (the JSON of the reward's grade).
struct MailResourceParams {
    PartTier Tier = PartTier::Tier1;
    RarityType Rarity = RarityType::Common;
    std::int32_t Stars = 0;
    std::int32_t Level = 0;

    template <class V>
    void Visit(V& v) {
        v("Tier", Tier);
        v("Rarity", Rarity);
        v("Stars", Stars);
        v("Level", Level);
    }
};

}  // namespace game
