/*
 * Appends one booster per enemy effect recorded in the run data, the same for each tag, passing
 * its stack count as a float and skipping entries without an effect.
 */
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeEnemyEffectsProvider.h"

#include "game/Battle/RunRecord/BattleRunData.h"

namespace game {

void HardModeEnemyEffectsProvider::AddEffectsForEnemyByTag(std::vector<BoosterEffectInfo>& boosters,
                                                           EnemyTag tag) {
    (void)tag;
    for (const EffectToApply& effect : _battleRunData.EnemyAdditionalEffects) {
        if (effect.Effect)
            boosters.emplace_back(effect.Effect.Get(), static_cast<float>(effect.Stacks), EquipType::None);
    }
}

}  // namespace game
