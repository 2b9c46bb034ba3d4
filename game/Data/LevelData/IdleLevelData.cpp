/*
 * Gives levels a shared empty booster list unless they override it.
 */
#include "game/Data/LevelData/IdleLevelData.h"

namespace game {

const std::vector<const BoosterEffectData*>& BaseLevelData::EnemyStageBoosters() const {
    static const std::vector<const BoosterEffectData*> none;
    return none;
}

}  // namespace game
