#include "game/Contexts/Installers/EventsInstaller.h"

#include <array>

#include "engine/di/TypeId.h"
#include "engine/messaging/MessagingRegistration.h"
#include "game/BattleSession/BattleRunEvents.h"
#include "game/Core/Advertisement/AdvertisementEvents.h"
#include "game/Levels/Events/LevelEvents.h"
#include "game/LocationObjects/Booster/BoosterEvents.h"
#include "game/Meta/AdBuffs/AdBuffEvents.h"
#include "game/Meta/Artifacts/Core/ArtifactsEvents.h"
#include "game/Meta/Calendar/CalendarEvents.h"
#include "game/Meta/ChallengeModes/ChallengeModeEvents.h"
#include "game/Meta/ChallengeModes/WorldBoss/Events/WorldBossEvents.h"
#include "game/Meta/CombatMastership/Core/CombatMasteryEvents.h"
#include "game/Meta/Customization/CustomizationEvents.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestEvents.h"
#include "game/Meta/EffectCards/EffectCardEvents.h"
#include "game/Meta/EquipmentSystem/EquipmentEvents.h"
#include "game/Meta/Experience/ExperienceEvents.h"
#include "game/Meta/GameResources/Events/GameResourceEvents.h"
#include "game/Meta/IdleMetaChests/ChestEvents.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardEvents.h"
#include "game/Meta/LevelPassStatistic/LevelPassEvents.h"
#include "game/Meta/LimitedEvents/LimitedEventEvents.h"
#include "game/Meta/LockedPartsModule/LockedPartEvents.h"
#include "game/Meta/LootBox/LootBoxEvents.h"
#include "game/Meta/MainQuest/MainQuestEvents.h"
#include "game/Meta/Might/MightEvents.h"
#include "game/Meta/MiniEvents/MiniEventEvents.h"
#include "game/Meta/Parts/PartEvents.h"
#include "game/Meta/PetSkinsDelivery/PetSkinsDeliveryEvents.h"
#include "game/Meta/ResettableModule/ResetEvents.h"
#include "game/Meta/Rewards/RewardEvents.h"
#include "game/Meta/Roulette/RouletteEvents.h"
#include "game/Meta/Shop/ShopEvents.h"
#include "game/Meta/SocialAchievements/SocialAchievementEvents.h"
#include "game/Meta/StatChange/StatChangeEvents.h"
#include "game/Meta/Tasks/TaskEvents.h"
#include "game/Meta/Tutorial/TutorialEvents.h"
#include "game/QuickAds/QuickAdEvents.h"
#include "game/Skills/Events/SkillEvents.h"
#include "game/TreeProgression/Core/TreeProgressionEvents.h"
#include "game/UI/HUD/HudEvents.h"
#include "game/UI/Idle/Meta/IForceOpenTab.h"
#include "game/UI/Idle/Revive/ReviveEvents.h"
#include "game/UI/InGamePause/PauseScreenEvents.h"
#include "game/UI/Shop/ShopWindowEvents.h"
#include "game/Units/AI/Pets/SummonedAllyEvents.h"
#include "game/Units/Enemies/EnemyEvents.h"
#include "game/Units/ParamsModifiers/BoosterEffectEvents.h"
#include "game/Units/Players/Events/PlayerEvents.h"
#include "game/Units/UnitEvents.h"

namespace game {
namespace {

// The order is part of the contract: the container lists are made in registration order.
template <class... Ts>
struct MessageTypeList {
    static void Register(engine::ContainerBuilder& builder, const engine::MessageBrokerOptions& options) {
        engine::RegisterMessageBrokers<Ts...>(builder, options);
    }
    static constexpr std::array<std::string_view, sizeof...(Ts)> Names{engine::TypeNameOf<Ts>()...};
};

using BrokeredMessageTypes = MessageTypeList<
    DamageReceiveEvent, EnemyKilledEvent, WaveFinishedEvent, ResourceReceivedInBattleEvent, KillAllEnemyEvent,
    RunStartedEvent, SkillUsedEvent, GetMaxRewardEvent, GameOnPauseEvent, StatUpgradedEvent, PlayerDeathEvent,
    WeaponTakenEvent, EffectAddedEvent, EffectRemovedEvent, ExperienceCountChanged, GameResourceCountChanged,
    UnStackableResourceCountChanged, LevelPassedEvent, ResourceDropEvent, PlayerStartDeathEvent,
    ForceCollectResourceEvent, EquipmentChanged, UnSeenChangedEvent, AdWatchEvent, AdFailEvent,
    ItemUpgradedEvent, ItemUpgradedToLevelEvent, BuyForRealEvent, ChestOpenedEvent, DayResetEvent,
    WeekResetEvent, OpenShopItemByKeyEvent, ItemPurchasedEvent, QuestOrAchievementClaimedEvent,
    QuestOrAchievementCompletedEvent, RewardsClaimedEvent, MetaChestClaimedEvent, UpgradeAppliedEvent,
    BossSpawnedEvent, TutorialStepUpdated, ChestQueueChanged, LootBoxUpgradedEvent, UpgradesTabCollapsed,
    AdNotLoadedEvent, NewWaveEvent, ShowQuickAdEvent, ChestSpeedUpAvailableEvent, GiveUpEvent,
    AdBuffAddedEvent, AdBuffExpiredEvent, AdBuffAdAvailableEvent, ApplyBoosterEffectEvent, IForceOpenTab,
    ChaptersEndReached, NotEnoughEnergyForEquipEvent, RarityChanged, BeforeStatChanged, AfterStatChanged,
    RouletteRollEvent, RaffleOpenEvent, LimitedEventStatusChanged, FixedRewardCollectedEvent,
    TreeAbilityUpgraded, OfflineRewardReceived, WorldBossBonusDamageApplied, WorldBossEffectCardChoiceEvent,
    WorldBossDamageProcessed, ForceFinishBattle, PlayerReviveEvent, MiniEventChangedEvent,
    RemoveBoosterEffectEvent, RunEndedEvent, NewWaveReachedEvent, QuickAdClaimedEvent, StartReviveEvent,
    UseReviveEvent, MainQuestReadyToClaimEvent, ArtifactsQualityUpgradedEvent, QuickAdModalOpenedEvent,
    QuickAdModalClosedEvent, PlayerSummonDamageDealtEvent, LockedPartEvent, ChallengeLevelCompleted,
    UniqueItemReceivedEvent, TransferRarityEvent, RefundableGameResourceCountChanged, ReplacedChestEvent,
    SocialAchievementTriggered, CustomizationChangedEvent, TemporaryAllySpawnEvent, FeatureChangeEvent,
    SetupGamepadEvent, MightChangedEvent, CombatMasteryUnlockEvent, PushbackUsedEvent, CorePopUpsShowedEvent,
    BossWaveEndEvent, EffectCardChallengeChoiceEvent, NavigateToCalendarEvent, ShowGameResourceCountChanged,
    SkinDeliveryEvent, MultiSpawnDamageAreaEvent, RequestSpawnTemporaryPetEvent,
    TemporaryPetDamageDealtEvent>;

}  // namespace

void EventsInstaller::InstallEvents(engine::ContainerBuilder& containerBuilder) {
    const engine::MessageBrokerOptions options =
        engine::RegisterMessaging(containerBuilder, [](engine::MessageBrokerOptions& o) {
            o.subscribeOnDisposed = engine::DisposedSubscribePolicy::Ignore;
        });
    engine::RegisterGlobalMessageBrokerProvider(containerBuilder);
    BrokeredMessageTypes::Register(containerBuilder, options);
}

std::span<const std::string_view> EventsInstaller::MessageTypeNames() {
    return BrokeredMessageTypes::Names;
}

}  // namespace game
