#pragma once

#include <vector>

#include "game/Data/Booster/EffectsProviders/BoosterEffectInfo.h"
#include "game/Data/Units/EnemyTag.h"

namespace game {

// A source of the effects every spawned enemy of a tag takes. Appends; never clears `boosters`.
class IEnemyEffectsProvider {
public:
    virtual ~IEnemyEffectsProvider() = default;
    virtual void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag enemyTag) = 0;
};

}  // namespace game
