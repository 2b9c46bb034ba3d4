#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "game/Core/App/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/MainQuest/MainQuestData.h"
#include "game/Meta/MainQuest/MainQuestState.h"
#include "game/Utils/Event.h"

namespace game {

class IAnalyticsProvider;
class IProgressableData;
class ITaskWrapper;
class MainQuestConfig;
class RewardsApplier;
class TaskWrapperFactory;
struct QuestOrAchievementClaimedEvent;
struct QuestOrAchievementCompletedEvent;
struct RewardsClaimedEvent;

// The main quest chain: one quest is current at a time; its claim grants the reward and makes the next
// one current. Every unclaimed quest counts from the start (unless it counts only while current), so a
// later quest may already be complete when it becomes current. A root singleton.
class MainQuestModule final : public MetaModuleBase<MainQuestState> {
public:
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies = engine::TypeList<
        LazyState<MainQuestState>&, TaskWrapperFactory&, RewardsApplier&, const MainQuestConfig*,
        IAnalyticsProvider&, engine::IPublisher<QuestOrAchievementClaimedEvent>&,
        engine::IPublisher<QuestOrAchievementCompletedEvent>&, engine::IPublisher<RewardsClaimedEvent>&>;

    // Without a configuration the chain is empty.
    MainQuestModule(LazyState<MainQuestState>& state, TaskWrapperFactory& tasks, RewardsApplier& rewards,
                    const MainQuestConfig* config, IAnalyticsProvider& analytics,
                    engine::IPublisher<QuestOrAchievementClaimedEvent>& claimed,
                    engine::IPublisher<QuestOrAchievementCompletedEvent>& completed,
                    engine::IPublisher<RewardsClaimedEvent>& rewardsClaimed);
    ~MainQuestModule() override;
    MainQuestModule(const MainQuestModule&) = delete;
    MainQuestModule& operator=(const MainQuestModule&) = delete;

    // Null once the chain is exhausted.
    const MainQuestData* CurrentMainQuest() const;
    // The quest has an entry, reached its count and is not claimed.
    bool CanClaimRewards(const MainQuestData* quest) const;
    bool CanClaimRewards() const { return CanClaimRewards(CurrentMainQuest()); }
    bool IsClaimed(const MainQuestData& quest) const;
    bool IsCompletedAndClaimed(const MainQuestData& quest) const;

    std::int64_t Read(const MainQuestData& quest) const;
    // Ignored for a quest that counts only while current and is not; publishes the completion on every
    // write while the quest stays claimable.
    void Write(std::int64_t value, const MainQuestData& quest);
    MainQuestState::QuestData& GetData(const MainQuestData& quest);
    // The current quest's row for the screens (progress capped at the count; a force-complete action,
    // no claim action), or null once the chain is exhausted.
    std::shared_ptr<IProgressableData> GetCurrentQuestData();

    // Grants the current quest's reward, marks it claimed and moves on; nothing when it cannot be claimed.
    void ClaimRewards();
    // Raises the quest's progress to its count.
    void ForceComplete(const MainQuestData& quest);
    // Drops the trackers.
    void Dispose();

    Event<> OnCountChange;

private:
    void GenerateTasks();

    const std::vector<MainQuestData>& _quests;
    TaskWrapperFactory& _tasks;
    RewardsApplier& _rewards;
    IAnalyticsProvider& _analytics;
    engine::IPublisher<QuestOrAchievementClaimedEvent>& _claimed;
    engine::IPublisher<QuestOrAchievementCompletedEvent>& _completed;
    engine::IPublisher<RewardsClaimedEvent>& _rewardsClaimed;
    std::vector<std::unique_ptr<ITaskWrapper>> _trackers;
    // The position of the current quest in the chain.
    std::size_t _current = 0;
};

}  // namespace game
