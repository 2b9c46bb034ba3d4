/*
 * Binds the shared championship pass logic to the hard mode's configuration and keeps the growth
 * fund feature on without a condition.
 */
#include "game/Meta/BattlePass/HardChampionshipPassModule.h"

namespace game {

HardChampionshipPassModule::HardChampionshipPassModule(LazyState<HardChampionshipPassModuleState>& state,
                                                       const ChampionshipConfig& config,
                                                       ILevelPassStatistic& levelPassStatistic,
                                                       RewardsApplier& rewardsApplier,
                                                       ChapterPassModule* chapterPass,
                                                       ILocksResolver& locksResolver)
    : BaseChampionshipPassModule(state, config.HardChampionshipPassConfig(), levelPassStatistic,
                                 rewardsApplier, chapterPass, locksResolver, "HardChampionshipPassModule"),
      _locksResolver(locksResolver) {}

// The answer is constant: no fund is looked up and no lock is asked, whereas
// MainChampionshipPassModule reads its first tier's fund lock.
bool HardChampionshipPassModule::GrowthFundFeatureActive() {
    return true;
}

}  // namespace game
