/*
 * Specialises the shared quest list for daily quests, supplying its type name, its reset and an
 * extra analytics step. A reset reaches the core, which wipes the record and starts the tasks
 * again at once. Claims run in the core and come back here through TrackQuestCollected.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/di/TypeList.h"
#include "game/Core/App/ResettableModule/IResettable.h"
#include "game/Data/Quests/DailyQuestsConfig.h"
#include "game/Meta/DailyWeeklyQuests/DailyQuestModuleState.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestModuleBase.h"

namespace game {

// The daily quest list: wiped at every daily reset. A root singleton.
class DailyQuestsModule final : public DailyWeeklyQuestModuleBase<DailyQuestModuleState, DailyQuestsConfig>,
                                public IDailyResettable {
public:
    using Interfaces = engine::TypeList<IModule, IDailyResettable, IResettable>;
    using Dependencies =
        engine::TypeList<LazyState<DailyQuestModuleState>&, const DailyQuestsConfig*, TaskWrapperFactory&,
                         IDefinitionsProvider&, GameResourcesModule&, RewardsApplier&, IAnalyticsProvider&,
                         engine::IPublisher<QuestOrAchievementClaimedEvent>&,
                         engine::IPublisher<RewardsClaimedEvent>&, engine::IPublisher<GetMaxRewardEvent>&>;

    // Parameters follow the order of Dependencies above; change both together.
    DailyQuestsModule(LazyState<DailyQuestModuleState>& state, const DailyQuestsConfig* config,
                      TaskWrapperFactory& taskWrapperFactory, IDefinitionsProvider& definitionsProvider,
                      GameResourcesModule& gameResourcesModule, RewardsApplier& rewardsApplier,
                      IAnalyticsProvider& analytics,
                      engine::IPublisher<QuestOrAchievementClaimedEvent>& claimPublisher,
                      engine::IPublisher<RewardsClaimedEvent>& rewardsPublisher,
                      engine::IPublisher<GetMaxRewardEvent>& getMaxRewardPublisher);

    // More than a label: Claim compares it with "Daily" before publishing GetMaxRewardEvent, and
    // the reward sources "DailyQuest" and "DailyQuestReward" are built from it.
    std::string_view Type() const override { return "Daily"; }
    void Reset() override { DailyWeeklyQuestListCore::Reset(); }

protected:
    // Called by Claim once the points and the claimed id are in the record.
    void TrackQuestCollected(const std::string& taskId) override;
};

}  // namespace game
