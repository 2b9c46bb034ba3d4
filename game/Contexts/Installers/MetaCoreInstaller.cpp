#include "game/Contexts/Installers/MetaCoreInstaller.h"

#include "game/AutoPlay/AutoPlayInstaller.h"
#include "game/Core/Advertisement/AdvertisementInstaller.h"
#include "game/Core/Analytics/AnalyticsInstaller.h"
#include "game/Core/Definitions/CoreDefinitionsInstaller.h"
#include "game/Core/Meta/Migrations/StatesMigrator.h"
#include "game/Core/Meta/Modules/LazyMeta.h"
#include "game/Core/Meta/Modules/MetaCore.h"
#include "game/Core/Meta/Serialization/JsonStatesSerializer.h"
#include "game/Data/Poi/PoiShowModule.h"
#include "game/IdleMonetization/AdSpeedUp/AdSpeedUpInstaller.h"
#include "game/IdleMonetization/AfterBattleRoulette/AfterBattleRouletteInstaller.h"
#include "game/Levels/LevelsInstaller.h"
#include "game/Levels/Loading/Run/RunLoadingInstaller.h"
#include "game/Meta/ChallengeModes/ChallengeModesInstaller.h"
#include "game/Meta/Collectables/CollectablesInstaller.h"
#include "game/Meta/Customization/CustomizationInstaller.h"
#include "game/Meta/EquipmentSystem/EquipmentSystemInstaller.h"
#include "game/Meta/GameResources/GameResourcesInstaller.h"
#include "game/Meta/IdleMetaChests/IdleMetaChestsInstaller.h"
#include "game/Meta/LevelPassStatistic/ChapterPassModule.h"
#include "game/Meta/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Meta/LimitedEvents/LimitedEventsInstaller.h"
#include "game/Meta/LockedPartsModule/LockedPartsModuleInstaller.h"
#include "game/Meta/Locks/LocksInstaller.h"
#include "game/Meta/LootBox/LootBoxInstaller.h"
#include "game/Meta/MainQuest/MainQuestInstaller.h"
#include "game/Meta/Parts/PartsInstaller.h"
#include "game/Meta/PlayerInfo/PlayerInfoInstaller.h"
#include "game/Meta/ResettableModule/ResettableModuleInstaller.h"
#include "game/Meta/Rewards/RewardsInstaller.h"
#include "game/Meta/Saves/SavesInstaller.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardsInstaller.h"
#include "game/Meta/Shop/ShopInstaller.h"
#include "game/Meta/SocialAchievements/SocialAchievementsInstaller.h"
#include "game/Meta/Statistic/StatisticInstaller.h"
#include "game/Meta/StreamHighlights/StreamHighlightsInstaller.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Meta/Tutorial/TutorialInstaller.h"
#include "game/Meta/Utils/MetaUtilsInstaller.h"
#include "game/Pets/PetsInstaller.h"
#include "game/QuickAds/QuickAdsInstaller.h"
#include "game/RateUs/RateUsInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

using engine::Lifespan;

// Each feature joins with one call of its installer at its place in this list; the comments name what
// joins where, as those features are built.
void MetaCoreInstaller::InstallMeta(engine::ContainerBuilder& builder) {
    InstallMigrations(builder);
    FeatureRows meta(FeatureRows::List::MetaModules, builder);
    builder.Register<JsonStatesSerializer>(Lifespan::Singleton).As<StatesSerializer>();
    builder.Register<StatesMigrator>(Lifespan::Singleton).AsSelf();
    builder.Register<LazyMeta>(Lifespan::Singleton).AsSelf();
    builder.Register<MetaCore>(Lifespan::Singleton).AsSelfAndInterfaces();
    SavesInstaller::InstallSaves(meta);
    LevelPassStatisticInstaller::InstallLevelPassStatistic(meta);
    // ChallengeStatisticModule
    GameResourcesInstaller::InstallGameResources(meta);
    LocksInstaller::InstallLocks(meta);
    MetaUtilsInstaller::InstallMetaUtils(meta);
    AnalyticsInstaller::InstallAnalytics(meta);
    RewardsInstaller::InstallRewards(meta);
    GameResourcesInstaller::InstallGameResources(meta.At<GameResourcesInstaller::UnSeen>());
    // PartsModule, PartsUpgradeModule
    PartsInstaller::InstallParts(meta);
    EquipmentSystemInstaller::InstallEquipmentSystem(meta);
    // RarityCraftModule, RateUsModule, ShopModule
    RateUsInstaller::InstallRateUs(meta);
    ShopInstaller::InstallShop(meta);
    ResettableModuleInstaller::InstallResettableModule(meta);
    MainQuestInstaller::InstallMainQuest(meta);
    TasksInstaller::InstallTasks(meta);
    // DailyQuestsModule, WeeklyQuestModule
    TutorialInstaller::InstallTutorial(meta);
    // FollowersLeaderboardBattlePassModule
    IdleMetaChestsInstaller::InstallIdleMetaChests(meta);
    LootBoxInstaller::InstallLootBox(meta);
    // LoginRewardModule, AdModesModule
    ChallengeModesInstaller::InstallChallengeModes(meta);
    LevelsInstaller::InstallLevels(meta);
    // OfflineRewardModule
    // RewardWindowHelper (scoped)
    RunLoadingInstaller::InstallRunLoading(meta);
    // UiWindowPopUpsHelper (scoped)
    StatisticInstaller::InstallStatistic(meta);
    QuickAdsInstaller::InstallQuickAds(meta);
    // ChestSpeedUpModule
    LevelPassStatisticInstaller::InstallLevelPassStatistic(meta.At<ChapterPassModule>());
    ServerLeaderboardsInstaller::InstallServerLeaderboards(meta);
    // GlobalFollowersServerLeaderboardModule, ByTierFollowersServerLeaderboardModule,
    // GlobalMightServerLeaderboardModule, ByTierMightServerLeaderboardModule
    PlayerInfoInstaller::InstallPlayerInfo(meta);
    // AdBuffModule, TreeProgressionModule, FollowersLeaderboardTaskModule, BundleOffersModule,
    // IdleSubscriptionsModule, CollabModeModule
    PlayerInfoInstaller::InstallPlayerInfo(meta.At<PoiShowModule>());
    // PetShowcaseModule, AdvertisementModule
    AdvertisementInstaller::InstallAdvertisement(meta);
    LimitedEventsInstaller::InstallLimitedEvents(meta);
    // LimitedEventTaskModule
    CollectablesInstaller::InstallCollectables(meta);
    // RouletteBattlePassModule, RaffleBattlePassModule, RouletteServerLeaderboardModule
    // LimitedEventPoiHelper, LimitedEventAnalyticsHelper
    // SevenDaysEventQuestModule, LimitedEventSevenDaysEventQuestModule
    PetsInstaller::InstallPets(meta);
    // WorldBossModule, WorldBossServerLeaderboardModule
    CoreDefinitionsInstaller::InstallCoreDefinitions(meta);
    // RarityEffectsProvider
    // MainChampionshipPassModule, HardChampionshipPassModule, LinearOffersModule, MiniEventsModule,
    // AdRouletteModule, ChestDropModifierModule
    CustomizationInstaller::InstallCustomization(meta);
    // ArtifactsCreateHelper
    // ArtifactsModule, GoldenUpgradeModule
    AutoPlayInstaller::InstallAutoPlay(meta);
    // ResourceBarHelper (scoped)
    // TimedRealPurchasesModule
    LockedPartsModuleInstaller::InstallLockedPartsModule(meta);
    // RetroactiveDistributionModule, NewTierMiniEventModule
    StreamHighlightsInstaller::InstallStreamHighlights(meta);
    GameResourcesInstaller::InstallGameResources(meta.At<GameResourcesInstaller::Refund>());
    SocialAchievementsInstaller::InstallSocialAchievements(meta);
    // BankruptBundleOfferModule
    // CombatMasteryModule with CombatMasteryModuleStateBuilder
    // CombatMasteryBattlePassModule, CustomMetaPopUpsModule, ModePopUpModule
    PetsInstaller::InstallPetSkins(meta);
    // PetSkinsDeliveryModule, PetSkinsSummonEventModule
    AdSpeedUpInstaller::InstallAdSpeedUp(meta);
    AfterBattleRouletteInstaller::InstallAfterBattleRoulette(meta);
}

// The installers of LeaderboardBySeedMigration, SubscriptionsStateMigration and MainQuestStateMigration
// join here, in this order, through a FeatureRows of the Migrations list; each registers its migration
// as a singleton exposed as itself and its interfaces.
void MetaCoreInstaller::InstallMigrations(engine::ContainerBuilder& builder) {
    FeatureRows migrations(FeatureRows::List::Migrations, builder);
    // LeaderboardBySeedMigration, SubscriptionsStateMigration
    MainQuestInstaller::InstallMainQuest(migrations);
}

}  // namespace game
