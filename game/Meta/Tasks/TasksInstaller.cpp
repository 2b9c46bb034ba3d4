/*
 * Wires the task trackers into the game through two static entry points that keep no state and do
 * not call each other. One hands over a callback that binds the factory when it is given a
 * container builder; the other names, type by type, the messages and task records of the feature.
 * The trackers themselves are not bound here: the factory's Create builds one per call and gives
 * the caller ownership.
 */
#include "game/Meta/Tasks/TasksInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Quests/Tasks/BuyForRealTask.h"
#include "game/Data/Quests/Tasks/CollectOfflineRewardTask.h"
#include "game/Data/Quests/Tasks/CombatMasteryUnlockTask.h"
#include "game/Data/Quests/Tasks/CompleteChallengeLevelTask.h"
#include "game/Data/Quests/Tasks/CompleteWavesTask.h"
#include "game/Data/Quests/Tasks/GetMaxRewardTask.h"
#include "game/Data/Quests/Tasks/HasItemsTask.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Data/Quests/Tasks/LevelUpItemTask.h"
#include "game/Data/Quests/Tasks/LoginTask.h"
#include "game/Data/Quests/Tasks/MetaChestClaimedTask.h"
#include "game/Data/Quests/Tasks/OpenChestsTask.h"
#include "game/Data/Quests/Tasks/PassedWaveTask.h"
#include "game/Data/Quests/Tasks/ReceiveUniqueItemTask.h"
#include "game/Data/Quests/Tasks/SpendOrEarnResourceTask.h"
#include "game/Data/Quests/Tasks/StartGameWithoutWeaponTask.h"
#include "game/Data/Quests/Tasks/StartRunTask.h"
#include "game/Data/Quests/Tasks/TransferIdenticalRarityTask.h"
#include "game/Data/Quests/Tasks/TreeProgressionUpdateTask.h"
#include "game/Data/Quests/Tasks/UpgradeArtifactsQualityTask.h"
#include "game/Data/Quests/Tasks/UpgradeItemTask.h"
#include "game/Data/Quests/Tasks/UpgradeItemToLevelTask.h"
#include "game/Data/Quests/Tasks/UpgradeStatTask.h"
#include "game/Data/Quests/Tasks/UseSkillTask.h"
#include "game/Data/Quests/Tasks/WatchAdTask.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TaskWrapperFactory.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TasksInstaller::InstallTasks(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // One instance is enough, as the factory's members are just references to the container
        // and the completion publisher, with nothing kept per task. AsSelf binds it under its
        // concrete type.
        builder.Register<TaskWrapperFactory>(engine::Lifespan::Singleton).AsSelf();
    });
}

void TasksInstaller::RegisterTasksTypes(FeatureTypes& types) {
    types.Message<QuestOrAchievementClaimedEvent>();
    // The factory's constructor takes a publisher of this message; completions of trackers made
    // with fireEventOnComplete send it.
    types.Message<QuestOrAchievementCompletedEvent>();
    // Record takes the kind as a template argument, so a new kind needs its header included above
    // as well as a line here. It also needs a tracker in the factory, whose Create throws
    // NotImplementedException for a kind that no tracker counts.
    types.Record<BuyForRealTask>();
    types.Record<CollectOfflineRewardTask>();
    types.Record<CombatMasteryUnlockTask>();
    types.Record<CompleteChallengeLevelTask>();
    types.Record<CompleteWavesTask>();
    types.Record<GetMaxRewardTask>();
    types.Record<HasItemsTask>();
    types.Record<KillMonstersTask>();
    types.Record<LevelUpItemTask>();
    types.Record<LoginTask>();
    types.Record<MetaChestClaimedTask>();
    types.Record<OpenChestsTask>();
    types.Record<PassedWaveTask>();
    types.Record<ReceiveUniqueItemTask>();
    types.Record<SpendOrEarnResourceTask>();
    types.Record<StartGameWithoutWeaponTask>();
    types.Record<StartRunTask>();
    types.Record<TransferIdenticalRarityTask>();
    types.Record<TreeProgressionUpdateTask>();
    types.Record<UpgradeArtifactsQualityTask>();
    types.Record<UpgradeItemTask>();
    types.Record<UpgradeItemToLevelTask>();
    types.Record<UpgradeStatTask>();
    types.Record<UseSkillTask>();
    types.Record<WatchAdTask>();
}

}  // namespace game
