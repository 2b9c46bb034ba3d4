#pragma once

#include <string_view>

#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroupOf.h"

namespace game {

using GamepadPartTierResource = PartTierResourceOf<GamepadPartDataConfig>;

// A gamepad model over its tiers, with its presets. Gamepads never count as upgraded at a new tier.
class GamepadPartTiersGroup final
    : public PartTiersGroupOf<GamepadPartDataConfig, PartCharacteristics, PartType::Gamepad> {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Parts.GamepadPartTiersGroup";
};

}  // namespace game
