#pragma once

#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/Booster/EffectsProviders/IEnemyEffectsProvider.h"

namespace game {

class BattleRunData;

// Hands the effects of the enemy cards applied in this run to every enemy, whatever its tag. The
// scene's enemy-effects container asks once per tag, so a card chosen after a tag spawned reaches that
// tag from the next chapter scene on.
class HardModeEnemyEffectsProvider final : public IEnemyEffectsProvider {
public:
    using Dependencies = engine::TypeList<BattleRunData&>;
    explicit HardModeEnemyEffectsProvider(BattleRunData& battleRunData) : _battleRunData(battleRunData) {}

    void AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters, EnemyTag tag) override;

private:
    BattleRunData& _battleRunData;
};

}  // namespace game
