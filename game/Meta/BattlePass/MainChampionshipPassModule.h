/*
 * Declares the main mode's variant of the championship pass. The base template does the shared
 * work on this mode's own state type, while the class supplies the mode and decides by a lock
 * whether the growth fund is active.
 */
#pragma once

#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Meta/BattlePass/BaseChampionshipPassModule.h"

namespace game {

class ChampionshipConfig;
class ChapterPassModule;

// The main mode's championship: its leagues' passes and funds over the main mode's waves.
class MainChampionshipPassModule final : public BaseChampionshipPassModule<MainChampionshipPassModuleState> {
public:
    using Interfaces =
        engine::TypeList<IModule, IShopPurchaseHandler, IDailyResettable, IChampionshipPassModule>;
    using Dependencies =
        engine::TypeList<LazyState<MainChampionshipPassModuleState>&, const ChampionshipConfig&,
                         ILevelPassStatistic&, RewardsApplier&, ChapterPassModule*, ILocksResolver&>;

    MainChampionshipPassModule(LazyState<MainChampionshipPassModuleState>& state,
                               const ChampionshipConfig& config, ILevelPassStatistic& levelPassStatistic,
                               RewardsApplier& rewardsApplier, ChapterPassModule* chapterPass,
                               ILocksResolver& locksResolver);

    LevelMode ModuleLevelMode() const override { return LevelMode::Main; }
    // The lock is asked again on each call, so the answer can change while the module lives.
    bool GrowthFundFeatureActive() override;

private:
    // Held by reference for GrowthFundFeatureActive, so the resolver must outlive the module.
    ILocksResolver& _locksResolver;
};

}  // namespace game
