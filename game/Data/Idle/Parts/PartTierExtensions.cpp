/*
 * Maps each part tier to the localization key of its league through one exhaustive switch.
 */
#include "game/Data/Idle/Parts/PartTierExtensions.h"

#include <cstdint>
#include <string>

#include "engine/core/Exceptions.h"

namespace game {

// The view points at a string literal, which lives as long as the program, so callers may keep it.
std::string_view PartTierExtensions::GetLeagueLocalizationKey(PartTier tier) {
    switch (tier) {
        case PartTier::Tier1:
            return "Leage_Rusty";
        case PartTier::Tier2:
            return "Leage_Metal";
        case PartTier::Tier3:
            return "Leage_Military";
        case PartTier::Tier4:
            return "Leage_Space";
        case PartTier::Tier5:
            return "Leage_Cyber";
        case PartTier::Tier6:
            return "Leage_DarkWeb";
        case PartTier::Tier7:
            return "Leage_DeepWeb";
        // From here the key's number is the enum value less 100: HardTier3 is 103 and gives
        // HardMode_League_3.
        case PartTier::HardTier1:
            return "HardMode_League_1";
        case PartTier::HardTier2:
            return "HardMode_League_2";
        case PartTier::HardTier3:
            return "HardMode_League_3";
        case PartTier::HardTier4:
            return "HardMode_League_4";
        case PartTier::HardTier5:
            return "HardMode_League_5";
    }
    // Reached by a value outside the enumerators, such as 7 cast to PartTier; the number goes into
    // the message because such a value has no name.
    throw engine::InvalidOperationException(
        "Non-exhaustive switch expression failed to match its input. Unmatched value was " +
        std::to_string(static_cast<std::int32_t>(tier)) + ".");
}

}  // namespace game
