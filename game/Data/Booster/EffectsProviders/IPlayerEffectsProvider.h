#pragma once

#include <vector>

#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"

namespace game {

// A source of the player character's lasting effects for a battle. Appends; never clears `results`.
class IPlayerEffectsProvider {
public:
    virtual ~IPlayerEffectsProvider() = default;
    virtual void AddEffectsForPlayer(std::vector<BoosterEffectInfo>& results) = 0;
};

}  // namespace game
