#pragma once

#include <vector>

#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"

namespace game {

// A source of the effects of an ally summoned by the skill of slot `equipType`. Appends; never clears.
class IAllyEffectsProvider {
public:
    virtual ~IAllyEffectsProvider() = default;
    virtual void AddEffectsForAlly(std::vector<BoosterEffectInfo>& results, EquipType equipType) = 0;
};

}  // namespace game
