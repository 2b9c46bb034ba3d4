/*
 * Declares the hard mode's variant of the championship pass. The shared work sits in the base
 * template, instantiated with this mode's own state type, so its progress is kept in a record type
 * separate from the main mode's. What the class settles itself is the mode and the growth fund
 * answer.
 */
#pragma once

#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Meta/BattlePass/BaseChampionshipPassModule.h"

namespace game {

class ChampionshipConfig;
class ChapterPassModule;

// The hard mode's championship: its leagues' passes and funds over the hard mode's waves.
class HardChampionshipPassModule final : public BaseChampionshipPassModule<HardChampionshipPassModuleState> {
public:
    using Interfaces =
        engine::TypeList<IModule, IShopPurchaseHandler, IDailyResettable, IChampionshipPassModule>;
    using Dependencies =
        engine::TypeList<LazyState<HardChampionshipPassModuleState>&, const ChampionshipConfig&,
                         ILevelPassStatistic&, RewardsApplier&, ChapterPassModule*, ILocksResolver&>;

    // Takes its parameters in the order of Dependencies; the chapter pass is the one pointer among
    // them.
    HardChampionshipPassModule(LazyState<HardChampionshipPassModuleState>& state,
                               const ChampionshipConfig& config, ILevelPassStatistic& levelPassStatistic,
                               RewardsApplier& rewardsApplier, ChapterPassModule* chapterPass,
                               ILocksResolver& locksResolver);

    LevelMode ModuleLevelMode() const override { return LevelMode::Hard; }
    bool GrowthFundFeatureActive() override;

private:
    ILocksResolver& _locksResolver;
};

}  // namespace game
