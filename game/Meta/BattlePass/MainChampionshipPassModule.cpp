/*
 * Binds the shared championship pass logic to the main mode's configuration and ties the growth
 * fund feature to the lock of the first tier's fund.
 */
#include "game/Meta/BattlePass/MainChampionshipPassModule.h"

#include "game/Progress/Economy/Locks/ILocksResolver.h"

namespace game {

MainChampionshipPassModule::MainChampionshipPassModule(LazyState<MainChampionshipPassModuleState>& state,
                                                       const ChampionshipConfig& config,
                                                       ILevelPassStatistic& levelPassStatistic,
                                                       RewardsApplier& rewardsApplier,
                                                       ChapterPassModule* chapterPass,
                                                       ILocksResolver& locksResolver)
    : BaseChampionshipPassModule(state, config.MainChampionshipPassConfig(), levelPassStatistic,
                                 rewardsApplier, chapterPass, locksResolver, "MainChampionshipPassModule"),
      _locksResolver(locksResolver) {}

bool MainChampionshipPassModule::GrowthFundFeatureActive() {
    // Tier1 answers for the whole feature: the locks of other tiers' funds are not asked. Without
    // a Tier1 fund the pointer is null and the feature is off, so the null test must come before
    // Config() is read.
    const ChampionshipGrowthFundController* fund = GetFund(PartTier::Tier1);
    return fund && _locksResolver.IsUnlocked(fund->Config().Lock.get());
}

}  // namespace game
