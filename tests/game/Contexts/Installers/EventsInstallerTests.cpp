#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/messaging/GlobalMessageBroker.h"
#include "engine/messaging/MessageBroker.h"
#include "game/Contexts/Installers/EventsInstaller.h"
#include "game/Meta/GameResources/Events/GameResourceEvents.h"
#include "game/Meta/ResettableModule/ResetEvents.h"
#include "game/UI/Idle/Meta/IForceOpenTab.h"

namespace game::test {

// The message types of the game in the order the root registers them.
const std::vector<std::string_view> kExpectedMessageTypes = {"DamageReceiveEvent",
                                                             "EnemyKilledEvent",
                                                             "WaveFinishedEvent",
                                                             "ResourceReceivedInBattleEvent",
                                                             "KillAllEnemyEvent",
                                                             "RunStartedEvent",
                                                             "SkillUsedEvent",
                                                             "GetMaxRewardEvent",
                                                             "GameOnPauseEvent",
                                                             "StatUpgradedEvent",
                                                             "PlayerDeathEvent",
                                                             "WeaponTakenEvent",
                                                             "EffectAddedEvent",
                                                             "EffectRemovedEvent",
                                                             "ExperienceCountChanged",
                                                             "GameResourceCountChanged",
                                                             "UnStackableResourceCountChanged",
                                                             "LevelPassedEvent",
                                                             "ResourceDropEvent",
                                                             "PlayerStartDeathEvent",
                                                             "ForceCollectResourceEvent",
                                                             "EquipmentChanged",
                                                             "UnSeenChangedEvent",
                                                             "AdWatchEvent",
                                                             "AdFailEvent",
                                                             "ItemUpgradedEvent",
                                                             "ItemUpgradedToLevelEvent",
                                                             "BuyForRealEvent",
                                                             "ChestOpenedEvent",
                                                             "DayResetEvent",
                                                             "WeekResetEvent",
                                                             "OpenShopItemByKeyEvent",
                                                             "ItemPurchasedEvent",
                                                             "QuestOrAchievementClaimedEvent",
                                                             "QuestOrAchievementCompletedEvent",
                                                             "RewardsClaimedEvent",
                                                             "MetaChestClaimedEvent",
                                                             "UpgradeAppliedEvent",
                                                             "BossSpawnedEvent",
                                                             "TutorialStepUpdated",
                                                             "ChestQueueChanged",
                                                             "LootBoxUpgradedEvent",
                                                             "UpgradesTabCollapsed",
                                                             "AdNotLoadedEvent",
                                                             "NewWaveEvent",
                                                             "ShowQuickAdEvent",
                                                             "ChestSpeedUpAvailableEvent",
                                                             "GiveUpEvent",
                                                             "AdBuffAddedEvent",
                                                             "AdBuffExpiredEvent",
                                                             "AdBuffAdAvailableEvent",
                                                             "ApplyBoosterEffectEvent",
                                                             "IForceOpenTab",
                                                             "ChaptersEndReached",
                                                             "NotEnoughEnergyForEquipEvent",
                                                             "RarityChanged",
                                                             "BeforeStatChanged",
                                                             "AfterStatChanged",
                                                             "RouletteRollEvent",
                                                             "RaffleOpenEvent",
                                                             "LimitedEventStatusChanged",
                                                             "FixedRewardCollectedEvent",
                                                             "TreeAbilityUpgraded",
                                                             "OfflineRewardReceived",
                                                             "WorldBossBonusDamageApplied",
                                                             "WorldBossEffectCardChoiceEvent",
                                                             "WorldBossDamageProcessed",
                                                             "ForceFinishBattle",
                                                             "PlayerReviveEvent",
                                                             "MiniEventChangedEvent",
                                                             "RemoveBoosterEffectEvent",
                                                             "RunEndedEvent",
                                                             "NewWaveReachedEvent",
                                                             "QuickAdClaimedEvent",
                                                             "StartReviveEvent",
                                                             "UseReviveEvent",
                                                             "MainQuestReadyToClaimEvent",
                                                             "ArtifactsQualityUpgradedEvent",
                                                             "QuickAdModalOpenedEvent",
                                                             "QuickAdModalClosedEvent",
                                                             "PlayerSummonDamageDealtEvent",
                                                             "LockedPartEvent",
                                                             "ChallengeLevelCompleted",
                                                             "UniqueItemReceivedEvent",
                                                             "TransferRarityEvent",
                                                             "RefundableGameResourceCountChanged",
                                                             "ReplacedChestEvent",
                                                             "SocialAchievementTriggered",
                                                             "CustomizationChangedEvent",
                                                             "TemporaryAllySpawnEvent",
                                                             "FeatureChangeEvent",
                                                             "SetupGamepadEvent",
                                                             "MightChangedEvent",
                                                             "CombatMasteryUnlockEvent",
                                                             "PushbackUsedEvent",
                                                             "CorePopUpsShowedEvent",
                                                             "BossWaveEndEvent",
                                                             "EffectCardChallengeChoiceEvent",
                                                             "NavigateToCalendarEvent",
                                                             "ShowGameResourceCountChanged",
                                                             "SkinDeliveryEvent",
                                                             "MultiSpawnDamageAreaEvent",
                                                             "RequestSpawnTemporaryPetEvent",
                                                             "TemporaryPetDamageDealtEvent"};

struct ForceOpenTestTab final : IForceOpenTab {
    int tab = 0;
};

TEST(EventsInstallerTests, RegistersTheMessageTypesInTheirOrder) {
    std::vector<std::string_view> names;
    for (std::string_view name : EventsInstaller::MessageTypeNames()) {
        ASSERT_TRUE(name.starts_with("game::")) << name;
        names.push_back(name.substr(6));
    }
    EXPECT_EQ(names, kExpectedMessageTypes);
}

TEST(EventsInstallerTests, ServicesPublishAndSubscribeByType) {
    engine::ContainerBuilder builder;
    EventsInstaller::InstallEvents(builder);
    auto root = builder.Build();
    auto child = root->CreateChild([](engine::ContainerBuilder&) {});

    int days = 0;
    int resources = 0;
    auto daySubscription =
        child->Resolve<engine::ISubscriber<DayResetEvent>>().Subscribe([&](const DayResetEvent&) { ++days; });
    auto resourceSubscription = root->Resolve<engine::ISubscriber<GameResourceCountChanged>>().Subscribe(
        [&](const GameResourceCountChanged&) { ++resources; });
    root->Resolve<engine::IPublisher<DayResetEvent>>().Publish(DayResetEvent{});
    EXPECT_EQ(days, 1);
    EXPECT_EQ(resources, 0);

    // One broker per type for the whole app: the child's publisher is the root's.
    EXPECT_EQ(&root->Resolve<engine::IPublisher<DayResetEvent>>(),
              &child->Resolve<engine::IPublisher<DayResetEvent>>());
}

TEST(EventsInstallerTests, RecordsOfTheirOwnTypesTravelUnderTheNavigationInterface) {
    engine::ContainerBuilder builder;
    EventsInstaller::InstallEvents(builder);
    auto root = builder.Build();
    int seenTab = -1;
    auto subscription =
        root->Resolve<engine::ISubscriber<IForceOpenTab>>().Subscribe([&](const IForceOpenTab& message) {
            if (auto* tab = dynamic_cast<const ForceOpenTestTab*>(&message)) seenTab = tab->tab;
        });
    ForceOpenTestTab message;
    message.tab = 3;
    root->Resolve<engine::IPublisher<IForceOpenTab>>().Publish(message);
    EXPECT_EQ(seenTab, 3);
}

TEST(EventsInstallerTests, SubscribingOnADisposedBrokerIsIgnored) {
    engine::ContainerBuilder builder;
    EventsInstaller::InstallEvents(builder);
    auto root = builder.Build();
    auto& broker = root->Resolve<engine::MessageBroker<WeekResetEvent>>();
    broker.Dispose();
    engine::Subscription subscription;
    EXPECT_NO_THROW(subscription = broker.Subscribe([](const WeekResetEvent&) {}));
    EXPECT_TRUE(subscription.IsEmpty());
}

TEST(EventsInstallerTests, TheBuiltContainerBacksTheGlobalAccessPoint) {
    engine::ContainerBuilder builder;
    EventsInstaller::InstallEvents(builder);
    auto root = builder.Build();
    int weeks = 0;
    auto subscription = root->Resolve<engine::ISubscriber<WeekResetEvent>>().Subscribe(
        [&](const WeekResetEvent&) { ++weeks; });
    engine::GlobalMessageBroker::GetPublisher<WeekResetEvent>().Publish(WeekResetEvent{});
    EXPECT_EQ(weeks, 1);
    root->Dispose();
    EXPECT_EQ(engine::GlobalMessageBroker::Provider(), nullptr);
}

}  // namespace game::test
