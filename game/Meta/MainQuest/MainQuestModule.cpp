/*
 * Runs the main quest chain: one quest is current, its progress is counted by task trackers, and
 * claiming its reward moves on to the next. Trackers read and write the saved record through Read
 * and Write, keyed by quest id, while _current is an index kept only in memory and rebuilt from
 * the claimed marks. Progress changes go through Write, which raises the change event and
 * announces a claimable quest. ClaimRewards then pays out, marks the record and advances the
 * index.
 */
#include "game/Meta/MainQuest/MainQuestModule.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/di/TypeId.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/MainQuest/MainQuestConfig.h"
#include "game/Meta/Tasks/ITaskWrapper.h"
#include "game/Meta/Tasks/QuestData.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"

namespace game {

namespace {
// The claim's source and the quest type its analytics and messages carry.
constexpr std::string_view kMainQuest = "MainQuest";

const std::vector<MainQuestData>& QuestsOf(const MainQuestConfig* config) {
    // Static, so the returned reference stays valid when there is no configuration; the chain is
    // then empty and has no current quest.
    static const std::vector<MainQuestData> none;
    return config ? config->Quests() : none;
}
}  // namespace

MainQuestModule::MainQuestModule(LazyState<MainQuestState>& state, TaskWrapperFactory& tasks,
                                 RewardsApplier& rewards, const MainQuestConfig* config,
                                 IAnalyticsProvider& analytics,
                                 engine::IPublisher<QuestOrAchievementClaimedEvent>& claimed,
                                 engine::IPublisher<QuestOrAchievementCompletedEvent>& completed,
                                 engine::IPublisher<RewardsClaimedEvent>& rewardsClaimed)
    : MetaModuleBase(state, engine::TypeNameOf<MainQuestModule>()),
      _quests(QuestsOf(config)),
      _tasks(tasks),
      _rewards(rewards),
      _analytics(analytics),
      _claimed(claimed),
      _completed(completed),
      _rewardsClaimed(rewardsClaimed) {
    // Comes last because building the trackers uses the members set above and already reads the
    // saved state.
    GenerateTasks();
}

MainQuestModule::~MainQuestModule() {
    Dispose();
}

// Counts the claimed quests to find the current one and creates a tracker for each unclaimed quest
// that has a task. With the first two of five claimed, _current becomes 2, the third quest. This
// relies on quests being claimed in chain order, as ClaimRewards does.
void MainQuestModule::GenerateTasks() {
    _current = 0;
    for (const MainQuestData& quest : _quests) {
        if (IsClaimed(quest)) {
            ++_current;
            continue;
        }
        const TaskBase* task = quest.Task.Get();
        if (!task) continue;
        // The callbacks keep this address and Write compares it with the current quest's, so the
        // elements of _quests must not move while trackers exist.
        const MainQuestData* q = &quest;
        _trackers.push_back(_tasks.Create(
            *task, [this, q] { return Read(*q); }, [this, q](std::int64_t value) { Write(value, *q); }, {},
            false));
    }
}

const MainQuestData* MainQuestModule::CurrentMainQuest() const {
    return _current < _quests.size() ? &_quests[_current] : nullptr;
}

bool MainQuestModule::CanClaimRewards(const MainQuestData* quest) const {
    if (!quest) return false;
    const auto& progress = _state.Value().Progress;
    const auto found = progress.find(quest->Id);
    // A quest without a record is not claimable, even if its Count is 0.
    return found != progress.end() && found->second.Progress >= quest->Count && !found->second.IsClaimed;
}

bool MainQuestModule::IsClaimed(const MainQuestData& quest) const {
    const auto& progress = _state.Value().Progress;
    const auto found = progress.find(quest.Id);
    return found != progress.end() && found->second.IsClaimed;
}

bool MainQuestModule::IsCompletedAndClaimed(const MainQuestData& quest) const {
    const auto& progress = _state.Value().Progress;
    const auto found = progress.find(quest.Id);
    return found != progress.end() && found->second.Progress >= quest.Count && found->second.IsClaimed;
}

std::int64_t MainQuestModule::Read(const MainQuestData& quest) const {
    const auto& progress = _state.Value().Progress;
    const auto found = progress.find(quest.Id);
    return found != progress.end() ? found->second.Progress : 0;
}

void MainQuestModule::Write(std::int64_t value, const MainQuestData& quest) {
    // Such a quest ignores progress until its turn comes; other quests collect it in advance and
    // may be complete when they become current.
    if (quest.IsNotAccumulatedTask && CurrentMainQuest() != &quest) return;
    GetData(quest).Progress = value;
    OnCountChange.Invoke();
    // Sent on every write that leaves the quest claimable: with a Count of 10, writes of 9, 10 and
    // 11 announce it at 10 and at 11.
    if (CanClaimRewards(&quest)) _completed.Publish(QuestOrAchievementCompletedEvent{});
}

MainQuestState::QuestData& MainQuestModule::GetData(const MainQuestData& quest) {
    // Indexing creates the record on first use, so this serves writing; the const readers use find
    // and leave the state unchanged.
    return State().Progress[quest.Id];
}

std::shared_ptr<IProgressableData> MainQuestModule::GetCurrentQuestData() {
    const MainQuestData* quest = CurrentMainQuest();
    if (!quest) return nullptr;
    const std::int64_t count = quest->Count;
    auto row =
        std::make_shared<QuestData>(quest->Id, quest->Task.Get(), quest->Reward.Count,
                                    IProgressableData::ProgressPair{std::min(Read(*quest), count), count},
                                    IsCompletedAndClaimed(*quest), false, false, nullptr);
    if (const GameResourceBase* resource = quest->Reward.Resource.Get()) row->SetRewardIcon(resource->Icon());
    // The handler captures this and the quest, so the row's event must not be raised after the
    // module is gone.
    row->ForceComplete().Add([this, quest] { ForceComplete(*quest); });
    return row;
}

void MainQuestModule::ClaimRewards() {
    const MainQuestData* quest = CurrentMainQuest();
    if (!CanClaimRewards(quest)) return;
    _rewards.ApplyReward(quest->Reward, kMainQuest);
    // Marked before the messages go out, so a subscriber that calls ClaimRewards again is turned
    // away by CanClaimRewards.
    GetData(*quest).IsClaimed = true;
    if (const GameResourceBase* resource = quest->Reward.Resource.Get()) {
        _rewardsClaimed.Publish(RewardsClaimedEvent(
            std::make_shared<ResourceRewardData>(*resource, quest->Reward.Count, Grade::Common),
            std::string(kMainQuest)));
    }
    _claimed.Publish(QuestOrAchievementClaimedEvent{0, std::string(kMainQuest)});
    _analytics.TrackEvent("QuestRewardCollected",
                          AnalyticsParameters{{"QuestId", quest->Id}, {"QuestType", std::string(kMainQuest)}},
                          AnalyticsNetworkType::Tenjin);
    _analytics.TrackEvent("main_quest", AnalyticsParameters{{"quest_name", quest->Id}},
                          AnalyticsNetworkType::Firebase);
    // Advanced last, so during the publishes above the current quest is still the one just
    // claimed.
    ++_current;
}

void MainQuestModule::ForceComplete(const MainQuestData& quest) {
    // Goes through Write to raise the same events as normal progress, and never lowers a count
    // that is already higher.
    if (Read(quest) < quest.Count) Write(quest.Count, quest);
}

void MainQuestModule::Dispose() {
    // The trackers' callbacks point back at this module, so they are stopped before it goes;
    // clearing the list makes a second call harmless.
    for (const auto& tracker : _trackers) tracker->Dispose();
    _trackers.clear();
}

}  // namespace game
