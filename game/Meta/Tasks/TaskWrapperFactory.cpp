/*
 * Builds the tracker that fits a task's concrete type and wires it to the services it needs.
 * Create tests the task against the known kinds in turn, and the first match moves the owner's
 * callbacks into a new tracker, together with event subscribers from the container. For some
 * kinds, a task that asks for a check on creation also has its tracker raised to a count the game
 * already keeps. The factory holds on to no tracker: the caller owns the result, while the task
 * stays borrowed.
 */
#include "game/Meta/Tasks/TaskWrapperFactory.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"
#include "game/Core/App/ResettableModule/ResettableModuleState.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Meta/Tasks/BuyForRealTaskWrapper.h"
#include "game/Meta/Tasks/CollectOfflineRewardTaskWrapper.h"
#include "game/Meta/Tasks/CombatMasteryUnlockTaskWrapper.h"
#include "game/Meta/Tasks/CompleteChallengeLevelTaskWrapper.h"
#include "game/Meta/Tasks/CompleteWavesTaskWrapper.h"
#include "game/Meta/Tasks/GetMaxRewardTaskWrapper.h"
#include "game/Meta/Tasks/HasItemsTaskWrapper.h"
#include "game/Meta/Tasks/ITaskGameCounts.h"
#include "game/Meta/Tasks/KillEnemyTaskWrapper.h"
#include "game/Meta/Tasks/LevelUpItemTaskWrapper.h"
#include "game/Meta/Tasks/LoginTaskWrapper.h"
#include "game/Meta/Tasks/MetaChestClaimedTaskWrapper.h"
#include "game/Meta/Tasks/OpenChestsTaskWrapper.h"
#include "game/Meta/Tasks/PassedWaveTaskWrapper.h"
#include "game/Meta/Tasks/ReceiveUniqueItemTaskWrapper.h"
#include "game/Meta/Tasks/SpendOrEarnResourceTaskWrapper.h"
#include "game/Meta/Tasks/StartGameWithoutWeaponTaskWrapper.h"
#include "game/Meta/Tasks/StartRunTaskWrapper.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TransferIdenticalRarityTaskWrapper.h"
#include "game/Meta/Tasks/TreeProgressionUpdateTaskWrapper.h"
#include "game/Meta/Tasks/UpgradeArtifactsQualityTaskWrapper.h"
#include "game/Meta/Tasks/UpgradeItemTaskWrapper.h"
#include "game/Meta/Tasks/UpgradeItemToLevelTaskWrapper.h"
#include "game/Meta/Tasks/UpgradeStatTaskWrapper.h"
#include "game/Meta/Tasks/UseSkillTaskWrapper.h"
#include "game/Meta/Tasks/WatchAdTaskWrapper.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/GameResources/GameResourceRefundModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"

namespace game {

namespace {
// The preferences key of the stored ad count. It has to match the key the count is written under,
// or the read below falls back to 0.
constexpr std::string_view kCumulativeAdsWatched = "CumulativeAdsWatched";

// The check is an optional interface beside TaskBase, so it is found by a cast across the
// hierarchy. A task that does not implement it counts as not asking for the check.
bool ChecksUponCreate(const TaskBase& data) {
    const auto* check = dynamic_cast<const ICheckTaskProgressUponCreate*>(&data);
    return check && check->CheckProgressUponCreate();
}
}  // namespace

TaskWrapperFactory::TaskWrapperFactory(engine::Container& resolver,
                                       engine::IPublisher<QuestOrAchievementCompletedEvent>& completed)
    : _resolver(resolver), _completed(completed) {}

// The container has to hold a subscriber for each event type used below. The template is defined
// in this source file, so other files cannot instantiate it for new events.
template <class E>
engine::ISubscriber<E>& TaskWrapperFactory::Subscriber() {
    return _resolver.Resolve<engine::ISubscriber<E>>();
}

// Passes the task, the callbacks and any extra constructor arguments on, keeping references as
// references, so a module given as an extra is not copied on the way. The result is typed as
// ITaskWrapper, which has no RaiseTo; branches that raise the tracker therefore build it with
// make_unique themselves.
template <class TWrapper, class TTask, class... Extra>
std::unique_ptr<ITaskWrapper> TaskWrapperFactory::Make(const TTask& task, ITaskWrapper::ProgressGetter getter,
                                                       ITaskWrapper::ProgressSetter setter,
                                                       ITaskWrapper::CompleteAction complete,
                                                       Extra&&... extra) {
    return std::make_unique<TWrapper>(task, std::move(getter), std::move(setter), std::move(complete),
                                      std::forward<Extra>(extra)...);
}

// Collectables are counted by their own module. Pets, avatars and frames come from
// ITaskGameCounts, which may not be registered, and then the count is 0. Any other type throws, so
// a new kind of item needs a case here before a task can check it on creation.
std::int64_t TaskWrapperFactory::UniqueItemCount(ReceivedItemType type) {
    switch (type) {
        case ReceivedItemType::Collectable:
            return _resolver.Resolve<CollectablesModule>().GetTotalCollectableCount();
        case ReceivedItemType::Pet:
        case ReceivedItemType::Avatar:
        case ReceivedItemType::Frame: {
            const ITaskGameCounts* counts = _resolver.TryResolve<ITaskGameCounts>();
            return counts ? counts->UniqueItemCount(type) : 0;
        }
    }
    throw engine::NotImplementedException("ReceivedItemType " + std::to_string(static_cast<int>(type)));
}

// The tracker keeps a reference to the task, so data has to outlive it. The complete callback can
// run before this returns, because a tracker may find its target already reached while it is being
// built; the callback must not count on the caller holding the tracker yet. If one task type
// derives from another, the derived one has to be tested first, or the branch of its base takes
// it.
std::unique_ptr<ITaskWrapper> TaskWrapperFactory::Create(const TaskBase& data,
                                                         ITaskWrapper::ProgressGetter progressGetter,
                                                         ITaskWrapper::ProgressSetter progressSetter,
                                                         ITaskWrapper::CompleteAction complete,
                                                         bool fireEventOnComplete) {
    if (fireEventOnComplete) {
        // The owner's callback runs before the event is published, so listeners see whatever the
        // owner has recorded by then. The test of inner matters because calling an empty
        // std::function throws. The publisher is captured by address and has to outlive the
        // tracker.
        complete = [inner = std::move(complete), publisher = &_completed] {
            if (inner) inner();
            publisher->Publish(QuestOrAchievementCompletedEvent{});
        };
    }
    // A branch may move from these because every branch that matches returns; a failed cast leaves
    // them untouched for the next test.
    auto& get = progressGetter;
    auto& set = progressSetter;
    auto& done = complete;
    // Looked at by the ad, wave, real purchase and unique item branches alone.
    const bool check = ChecksUponCreate(data);

    if (const auto* task = dynamic_cast<const WatchAdTask*>(&data)) {
        auto tracker = std::make_unique<WatchAdTaskWrapper>(*task, std::move(get), std::move(set),
                                                            std::move(done), Subscriber<AdWatchEvent>());
        if (check) {
            const std::int64_t shop = _resolver.Resolve<ShopModule>().GetAdPurchaseCount();
            const std::int64_t watched =
                _resolver.Resolve<IPreferencesProvider>().Read<std::int32_t>(kCumulativeAdsWatched, 0);
            // The two counts are alternatives and are not added up: with 3 from the shop and 5
            // from the preferences, the tracker is raised to 5.
            tracker->RaiseTo(std::max(shop, watched));
        }
        return tracker;
    }
    if (const auto* task = dynamic_cast<const KillMonstersTask*>(&data))
        return Make<KillEnemyTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                          Subscriber<EnemyKilledEvent>());
    if (const auto* task = dynamic_cast<const PassedWaveTask*>(&data)) {
        auto tracker = std::make_unique<PassedWaveTaskWrapper>(
            *task, std::move(get), std::move(set), std::move(done), Subscriber<WaveFinishedEvent>());
        if (check) {
            // Read without adding an entry for a mode never played.
            const LevelPassStatisticModule& statistic = _resolver.Resolve<LevelPassStatisticModule>();
            tracker->RaiseTo(statistic.WavesCount(task->TargetMode));
        }
        return tracker;
    }
    if (const auto* task = dynamic_cast<const StartRunTask*>(&data))
        return Make<StartRunTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                         Subscriber<RunStartedEvent>());
    if (const auto* task = dynamic_cast<const GetMaxRewardTask*>(&data))
        return Make<GetMaxRewardTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                             Subscriber<GetMaxRewardEvent>());
    if (const auto* task = dynamic_cast<const UseSkillTask*>(&data))
        return Make<UseSkillTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                         Subscriber<SkillUsedEvent>());
    if (const auto* task = dynamic_cast<const UpgradeStatTask*>(&data))
        return Make<UpgradeStatTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                            Subscriber<StatUpgradedEvent>());
    if (const auto* task = dynamic_cast<const BuyForRealTask*>(&data)) {
        auto tracker = std::make_unique<BuyForRealTaskWrapper>(
            *task, std::move(get), std::move(set), std::move(done), Subscriber<BuyForRealEvent>());
        if (check) tracker->RaiseTo(_resolver.Resolve<ShopModule>().GetRealPurchaseCount());
        return tracker;
    }
    if (const auto* task = dynamic_cast<const UpgradeItemTask*>(&data))
        return Make<UpgradeItemTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                            Subscriber<ItemUpgradedEvent>());
    if (const auto* task = dynamic_cast<const UpgradeItemToLevelTask*>(&data))
        return Make<UpgradeItemToLevelTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                                   Subscriber<ItemUpgradedToLevelEvent>());
    if (const auto* task = dynamic_cast<const OpenChestsTask*>(&data))
        return Make<OpenChestsTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                           Subscriber<ChestOpenedEvent>());
    if (const auto* task = dynamic_cast<const SpendOrEarnResourceTask*>(&data))
        return Make<SpendOrEarnResourceTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                                    Subscriber<GameResourceCountChanged>(),
                                                    &_resolver.Resolve<GameResourceRefundModule>());
    if (const auto* task = dynamic_cast<const LoginTask*>(&data)) {
        const ResettableModuleState* resets = _resolver.TryResolve<ResettableModuleState>();
        // The tracker would miss a reset that ran before it subscribed, so it is told whether
        // today's has passed. With the last reset on day 10, today being day 10 gives true; on day
        // 11 the reset is still to come and gives false, leaving that day to the DayResetEvent.
        // Without a reset state the answer is false.
        const engine::DateTime today = _resolver.Resolve<ITimeProvider>().GetDay();
        const bool todayIsReset = resets && !(today > resets->lastResetDay);
        return Make<LoginTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                      Subscriber<DayResetEvent>(), todayIsReset);
    }
    if (const auto* task = dynamic_cast<const MetaChestClaimedTask*>(&data))
        return Make<MetaChestClaimedTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                                 Subscriber<MetaChestClaimedEvent>());
    if (const auto* task = dynamic_cast<const CompleteChallengeLevelTask*>(&data)) {
        // Without a registered ITaskGameCounts the tracker is still built and gets level 0.
        const ITaskGameCounts* counts = _resolver.TryResolve<ITaskGameCounts>();
        return Make<CompleteChallengeLevelTaskWrapper>(
            *task, std::move(get), std::move(set), std::move(done), Subscriber<ChallengeLevelCompleted>(),
            counts ? counts->GetChallengeMaxPassedLvl(task->LevelMode) : 0);
    }
    // The matching items can change in two ways, so the tracker listens to both: count changes for
    // items gained or lost, and upgrades for tasks that ask for a level. It needs both modules
    // because it counts owned and equipped items.
    if (const auto* task = dynamic_cast<const HasItemsTask*>(&data))
        return Make<HasItemsTaskWrapper>(
            *task, std::move(get), std::move(set), std::move(done), Subscriber<GameResourceCountChanged>(),
            Subscriber<ItemUpgradedEvent>(), _resolver.Resolve<GameResourcesModule>(),
            _resolver.Resolve<EquipmentModule>());
    if (const auto* task = dynamic_cast<const TreeProgressionUpdateTask*>(&data))
        return Make<TreeProgressionUpdateTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                                      Subscriber<TreeAbilityUpgraded>());
    if (const auto* task = dynamic_cast<const CollectOfflineRewardTask*>(&data))
        return Make<CollectOfflineRewardTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                                     Subscriber<OfflineRewardReceived>());
    if (const auto* task = dynamic_cast<const LevelUpItemTask*>(&data))
        return Make<LevelUpItemTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                            Subscriber<ItemUpgradedToLevelEvent>());
    // Follows the start of waves as well as their end, unlike PassedWaveTask, which listens to
    // finished waves alone.
    if (const auto* task = dynamic_cast<const CompleteWavesTask*>(&data))
        return Make<CompleteWavesTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                              Subscriber<WaveFinishedEvent>(), Subscriber<NewWaveEvent>());
    if (const auto* task = dynamic_cast<const UpgradeArtifactsQualityTask*>(&data)) {
        const ITaskGameCounts* counts = _resolver.TryResolve<ITaskGameCounts>();
        return Make<UpgradeArtifactsQualityTaskWrapper>(
            *task, std::move(get), std::move(set), std::move(done),
            Subscriber<ArtifactsQualityUpgradedEvent>(), counts ? counts->ArtifactsQualityLevel() : 0);
    }
    if (const auto* task = dynamic_cast<const ReceiveUniqueItemTask*>(&data)) {
        // Read before the tracker exists, so an item type that throws here leaves no subscription
        // behind. The count is not read at all when the task does not ask for the check.
        const std::int64_t start = check ? UniqueItemCount(task->Type) : 0;
        auto tracker = std::make_unique<ReceiveUniqueItemTaskWrapper>(
            *task, std::move(get), std::move(set), std::move(done), Subscriber<UniqueItemReceivedEvent>());
        if (check) tracker->RaiseTo(start);
        return tracker;
    }
    // The equipment module goes in by reference and is asked at each first wave, not now.
    if (const auto* task = dynamic_cast<const StartGameWithoutWeaponTask*>(&data))
        return Make<StartGameWithoutWeaponTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                                       Subscriber<NewWaveEvent>(),
                                                       _resolver.Resolve<EquipmentModule>());
    if (const auto* task = dynamic_cast<const TransferIdenticalRarityTask*>(&data))
        return Make<TransferIdenticalRarityTaskWrapper>(*task, std::move(get), std::move(set),
                                                        std::move(done), Subscriber<TransferRarityEvent>());
    if (const auto* task = dynamic_cast<const CombatMasteryUnlockTask*>(&data))
        return Make<CombatMasteryUnlockTaskWrapper>(*task, std::move(get), std::move(set), std::move(done),
                                                    Subscriber<CombatMasteryUnlockEvent>());
    // Reached when no branch knows the task's type. The message names that type, and a new kind of
    // task needs its own branch above.
    throw engine::NotImplementedException(data.Type().FullName());
}

}  // namespace game
