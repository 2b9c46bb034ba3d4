#pragma once

#include <string_view>

#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

class PartTierExtensions {
public:
    // The localisation key of the league a part tier stands for ("Leage_Rusty" ...
    // "HardMode_League_5"). Throws InvalidOperationException for any other value.
    static std::string_view GetLeagueLocalizationKey(PartTier tier);
};

}  // namespace game
