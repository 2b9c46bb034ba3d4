#pragma once

#include <string_view>

#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroupOf.h"

namespace game {

using BodyPartTierResource = PartTierResourceOf<BodyPartDataConfig>;
using PartCharacteristicsConfigBody = PartCharacteristicsConfigOf<BodyPartCharacteristics>;

// A chair model over its tiers, with its presets (their stats and the part slots they open).
class BodyPartTiersGroup final
    : public PartTiersGroupOf<BodyPartDataConfig, BodyPartCharacteristics, PartType::Body> {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.BodyPartTiersGroup";
};

}  // namespace game
