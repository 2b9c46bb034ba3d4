#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"

namespace game {

// One in-run stat as screens show it.
struct StatParamConfig {
    ParamType Type = ParamType::MaxHealth;
    engine::SpritePtr SmallIcon;
    engine::SpritePtr Icon;
};

// The in-run parameter configuration; the stats shown in the game, one entry each.
struct IdleParamsConfig {
    std::vector<StatParamConfig> Stats;

    // The small or large icon of the first entry of the type; none when no entry matches.
    engine::SpritePtr GetStatIcon(ParamType type, bool useSmallIcon) const {
        for (const StatParamConfig& stat : Stats) {
            if (stat.Type == type) return useSmallIcon ? stat.SmallIcon : stat.Icon;
        }
        return nullptr;
    }
};

}  // namespace game
