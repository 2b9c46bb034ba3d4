#pragma once

#include <string_view>

#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroupOf.h"

namespace game {

using GadgetPartTierResource = PartTierResourceOf<GadgetPartDataConfig>;
using PartCharacteristicsConfigGeneric = PartCharacteristicsConfigOf<PartCharacteristics>;

// A gadget model over its tiers, with its presets.
class GadgetPartTiersGroup final
    : public PartTiersGroupOf<GadgetPartDataConfig, PartCharacteristics, PartType::Gadget> {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.GadgetPartTiersGroup";
};

}  // namespace game
