/*
 * Joins the shared quest core to the weekly reset. The container builds the module from
 * Dependencies and exposes it through Interfaces, the saved record comes in as a LazyState, and a
 * reset goes straight to the core, which clears the record and starts every task again.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Data/Quests/WeeklyQuestsConfig.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestModuleBase.h"
#include "game/Meta/DailyWeeklyQuests/WeeklyQuestModuleState.h"

namespace game {

// The weekly quest list: wiped at every weekly reset. A root singleton.
class WeeklyQuestModule final : public DailyWeeklyQuestModuleBase<WeeklyQuestModuleState, WeeklyQuestsConfig>,
                                public IWeeklyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IWeeklyResettable, IResettable>;
    using Dependencies =
        engine::TypeList<LazyState<WeeklyQuestModuleState>&, const WeeklyQuestsConfig*, TaskWrapperFactory&,
                         IDefinitionsProvider&, GameResourcesModule&, RewardsApplier&, IAnalyticsProvider&,
                         engine::IPublisher<QuestOrAchievementClaimedEvent>&,
                         engine::IPublisher<RewardsClaimedEvent>&, engine::IPublisher<GetMaxRewardEvent>&>;

    // The parameters must match Dependencies in type and order, one for one. The configuration is
    // the one pointer among them: null is accepted and gives an empty list, while the references
    // must outlive the module.
    WeeklyQuestModule(LazyState<WeeklyQuestModuleState>& state, const WeeklyQuestsConfig* config,
                      TaskWrapperFactory& taskWrapperFactory, IDefinitionsProvider& definitionsProvider,
                      GameResourcesModule& gameResourcesModule, RewardsApplier& rewardsApplier,
                      IAnalyticsProvider& analytics,
                      engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher,
                      engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher,
                      engine::IPublisher<GetMaxRewardEvent>& getMaxRewardPublisher);

    // Analytics, claim sources and reward sources are built from this string, so changing it
    // renames them all.
    std::string_view Type() const override { return "Weekly"; }
    // The qualified name matters: a plain Reset() here would call itself without end.
    void Reset() override { DailyWeeklyQuestListCore::Reset(); }

protected:
    void TrackQuestCollected(const std::string& taskId) override;
};

}  // namespace game
