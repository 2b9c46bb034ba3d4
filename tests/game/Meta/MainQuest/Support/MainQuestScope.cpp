/*
 * Builds a container holding a main quest chain made of kill tasks, and gives tests short ways to
 * drive it. The constructor turns the rows into records and a quest config, then installs the
 * rewards, the tasks and the main quest on top of the economy world. From there a test publishes
 * kills through the message broker and reads the outcome from the module, the state or the wallet,
 * all resolved from the same scope.
 */
#include "tests/game/Meta/MainQuest/Support/MainQuestScope.h"

#include <utility>

#include "engine/messaging/MessagingRegistration.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Quests/Tasks/KillMonstersTask.h"
#include "game/Meta/MainQuest/MainQuestInstaller.h"
#include "game/Meta/MainQuest/MainQuestModule.h"
#include "game/Meta/MainQuest/MainQuestState.h"
#include "game/Meta/MainQuest/MainQuestStateProvider.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/Economy/Rewards/RewardEvents.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace main_quest_test {

MainQuestScope::MainQuestScope(const std::vector<MainQuestRow>& rows)
    : scope({std::string(game::MainQuestState::TypeName),
             std::string(game::MainQuestStateProvider::FormerNames[0])}) {
    coins = &scope.Records().Add(game::CoinsResource{});
    std::vector<game::MainQuestData> quests;
    // The row's count goes to both the task and the quest, so the two targets cannot differ. The
    // task's record is named after the row, as in "Kill_A" for id "A", so rows need distinct ids.
    for (const MainQuestRow& row : rows) {
        game::KillMonstersTask task;
        task.neededCount = row.count;
        task.EnemyTags = row.tags;
        task.ByRevive = row.byRevive;
        game::MainQuestData quest;
        quest.Id = row.id;
        quest.IsNotAccumulatedTask = row.notAccumulated;
        // The quest only points at its task; the task itself lives in the scope's records.
        quest.Task = &scope.Records().Add(std::move(task), "Kill_" + row.id);
        quest.Count = row.count;
        quest.Reward = game::RewardWrapper(*coins, row.coins);
        quests.push_back(std::move(quest));
    }
    config.SetQuests(std::move(quests));
    // Set before Build so that the world, the config and the brokers are registered along with the
    // installers. The lambda captures this, which ties it to the address of this object.
    scope.Extra = [this](engine::ContainerBuilder& builder) {
        world.Register(builder);
        builder.RegisterInstance(config);
        engine::RegisterMessageBrokers<game::EnemyKilledEvent, game::QuestOrAchievementClaimedEvent,
                                       game::QuestOrAchievementCompletedEvent, game::RewardsClaimedEvent>(
            builder, engine::MessageBrokerOptions{});
    };
    scope.Build(economy_test::EconomyWorld::WalletAndLocks({&game::RewardsInstaller::InstallRewards,
                                                            &game::TasksInstaller::InstallTasks,
                                                            &game::MainQuestInstaller::InstallMainQuest}));
}

game::MainQuestModule& MainQuestScope::Module() {
    return scope.Resolve<game::MainQuestModule>();
}

game::MainQuestState& MainQuestScope::State() {
    return scope.Resolve<game::MainQuestState>();
}

void MainQuestScope::Kill(game::Enemy* enemy, bool byRevive) {
    scope.Resolve<engine::IPublisher<game::EnemyKilledEvent>>().Publish(
        game::EnemyKilledEvent{enemy, byRevive});
}

// Counts the same coin record that the rewards were made with.
std::int64_t MainQuestScope::Coins() {
    return scope.Resolve<game::GameResourcesModule>().Count(*coins);
}

}  // namespace main_quest_test
