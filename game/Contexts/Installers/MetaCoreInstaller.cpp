/*
 * Fills the container builder with the state migrations, the state services and the long ordered
 * list of meta features. InstallMeta lets InstallMigrations finish first, registers the
 * serializer, the migrator, LazyMeta and MetaCore, and then hands one FeatureRows object from
 * installer to installer, so the sequence of calls is itself the data kept here. An installer that
 * is called more than once gets another place through At, or another list, which lets parts of one
 * feature sit far apart in the order. Nothing is returned: the result is what the builder holds
 * when InstallMeta ends.
 */
#include "game/Contexts/Installers/MetaCoreInstaller.h"

#include "game/Battle/LevelSpace/LevelsInstaller.h"
#include "game/Battle/QuickAds/QuickAdsInstaller.h"
#include "game/Battle/Run/Loading/RunLoadingInstaller.h"
#include "game/Battle/WorldBoss/WorldBossInstaller.h"
#include "game/Core/App/Definitions/CoreDefinitionsInstaller.h"
#include "game/Core/App/Meta/Migrations/StatesMigrator.h"
#include "game/Core/App/Meta/Modules/LazyMeta.h"
#include "game/Core/App/Meta/Modules/MetaCore.h"
#include "game/Core/App/Meta/Serialization/JsonStatesSerializer.h"
#include "game/Core/App/ResettableModule/ResettableModuleInstaller.h"
#include "game/Core/App/Time/MetaUtilsInstaller.h"
#include "game/Data/Poi/PoiShowModule.h"
#include "game/Meta/AdRoulette/AdRouletteInstaller.h"
#include "game/Meta/AutoPlay/AutoPlayInstaller.h"
#include "game/Meta/BattlePass/BattlePassInstaller.h"
#include "game/Meta/Calendar/CalendarInstaller.h"
#include "game/Meta/ChestSpeedUp/ChestSpeedUpInstaller.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsInstaller.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestsInstaller.h"
#include "game/Meta/IdleOfflineReward/IdleOfflineRewardInstaller.h"
#include "game/Meta/LimitedEvents/LimitedEventsInstaller.h"
#include "game/Meta/LinearOffers/LinearOffersInstaller.h"
#include "game/Meta/Mail/MailInstaller.h"
#include "game/Meta/MainQuest/MainQuestInstaller.h"
#include "game/Meta/MiniEvents/MiniEventsInstaller.h"
#include "game/Meta/ModePopUp/ModePopUpInstaller.h"
#include "game/Meta/RateUs/RateUsInstaller.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionInstaller.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardsInstaller.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestInstaller.h"
#include "game/Meta/SocialAchievements/SocialAchievementsInstaller.h"
#include "game/Meta/StreamHighlights/StreamHighlightsInstaller.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Progress/AdBuffs/AdBuffsInstaller.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpInstaller.h"
#include "game/Progress/Artifacts/ArtifactsInstaller.h"
#include "game/Progress/ChallengeModes/ChallengeModesInstaller.h"
#include "game/Progress/Customization/CustomizationInstaller.h"
#include "game/Progress/Economy/Locks/LocksInstaller.h"
#include "game/Progress/Economy/Rewards/RewardsInstaller.h"
#include "game/Progress/Economy/Shop/ShopInstaller.h"
#include "game/Progress/Equipment/Collectables/CollectablesInstaller.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentSystemInstaller.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModuleInstaller.h"
#include "game/Progress/Equipment/LootBox/LootBoxInstaller.h"
#include "game/Progress/Equipment/Parts/PartsInstaller.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/GoldenUpgrade/GoldenUpgradeInstaller.h"
#include "game/Progress/IdleMetaChests/IdleMetaChestsInstaller.h"
#include "game/Progress/IdleMonetization/BankruptBundleOffer/BankruptBundleOfferInstaller.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersInstaller.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierInstaller.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/SubscriptionsInstaller.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesInstaller.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/Pets/PetsInstaller.h"
#include "game/Progress/PlayerInfo/PlayerInfoInstaller.h"
#include "game/Progress/Statistic/StatisticInstaller.h"
#include "game/Progress/TreeProgression/TreeProgressionInstaller.h"
#include "game/Progress/Tutorial/TutorialInstaller.h"
#include "game/Services/Advertisement/AdvertisementInstaller.h"
#include "game/Services/Analytics/AnalyticsInstaller.h"
#include "game/Services/Saves/SavesInstaller.h"
#include "game/UI/AfterBattleRoulette/AfterBattleRouletteInstaller.h"
#include "game/UI/CombatMastership/CombatMastershipInstaller.h"
#include "game/UI/MainScreen/HomeScreenInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

using engine::Lifespan;

// Each feature joins with one call of its installer at its place in this list; the comments name what
// joins where, as those features are built.
void MetaCoreInstaller::InstallMeta(engine::ContainerBuilder& builder) {
    // Works through a FeatureRows of its own, which is gone before the one for MetaModules is made
    // on the next line, so the two lists are not open on the builder at the same time.
    InstallMigrations(builder);
    // One object serves the whole function: it ties the MetaModules list to this builder, and the
    // feature installers below receive it in place of the builder, so a call needs to name neither
    // the list nor the builder.
    FeatureRows meta(FeatureRows::List::MetaModules, builder);
    // Exposed under the base type alone, so that consumers such as LoadSavedSceneStarter depend on
    // StatesSerializer and the JSON implementation can be exchanged on this line without touching
    // them.
    builder.Register<JsonStatesSerializer>(Lifespan::Singleton).As<StatesSerializer>();
    builder.Register<StatesMigrator>(Lifespan::Singleton).AsSelf();
    builder.Register<LazyMeta>(Lifespan::Singleton).AsSelf();
    // Unlike the three services above, MetaCore is exposed both as itself and under its
    // interfaces, so one singleton answers both kinds of request. Two separate registrations would
    // give two cores, each with its own state.
    builder.Register<MetaCore>(Lifespan::Singleton).AsSelfAndInterfaces();
    // The saves open the list, ahead of the features, so their place is also first in the orders
    // that follow from the list.
    SavesInstaller::InstallSaves(meta);
    // The first of two calls of this installer. This one takes the plain list; the second, further
    // down, asks for the place of ChapterPassModule. Joining them would move one of the two parts
    // in the list order.
    LevelPassStatisticInstaller::InstallLevelPassStatistic(meta);
    // ChallengeStatisticModule
    GameResourcesInstaller::InstallGameResources(meta);
    LocksInstaller::InstallLocks(meta);
    MetaUtilsInstaller::InstallMetaUtils(meta);
    AnalyticsInstaller::InstallAnalytics(meta);
    RewardsInstaller::InstallRewards(meta);
    // This installer has already run with the plain list, before the locks. Here At names UnSeen,
    // so that part takes its place behind the rewards, and a third call near the end does the same
    // for Refund. Without At, this line would merely repeat the first call.
    GameResourcesInstaller::InstallGameResources(meta.At<GameResourcesInstaller::UnSeen>());
    // PartsModule, PartsUpgradeModule
    PartsInstaller::InstallParts(meta);
    EquipmentSystemInstaller::InstallEquipmentSystem(meta);
    // RarityCraftModule, RateUsModule, ShopModule
    RateUsInstaller::InstallRateUs(meta);
    ShopInstaller::InstallShop(meta);
    ResettableModuleInstaller::InstallResettableModule(meta);
    // InstallMigrations calls the same function with the Migrations list. What it adds depends on
    // the FeatureRows it is given, so a change to the function has to suit both calls.
    MainQuestInstaller::InstallMainQuest(meta);
    TasksInstaller::InstallTasks(meta);
    DailyWeeklyQuestsInstaller::InstallDailyWeeklyQuests(meta);
    TutorialInstaller::InstallTutorial(meta);
    // The battle pass installer is entered through two functions: this one places the followers
    // leaderboard pass, while InstallBattlePass runs much later, after the core definitions. They
    // stay separate calls because each has its own place in the order.
    BattlePassInstaller::InstallFollowersLeaderboardBattlePass(meta);
    IdleMetaChestsInstaller::InstallIdleMetaChests(meta);
    LootBoxInstaller::InstallLootBox(meta);
    CalendarInstaller::InstallCalendar(meta);
    // AdModesModule
    ChallengeModesInstaller::InstallChallengeModes(meta);
    LevelsInstaller::InstallLevels(meta);
    IdleOfflineRewardInstaller::InstallIdleOfflineReward(meta);
    // RewardWindowHelper (scoped)
    RunLoadingInstaller::InstallRunLoading(meta);
    // UiWindowPopUpsHelper (scoped)
    HomeScreenInstaller::InstallHomeScreen(meta);
    StatisticInstaller::InstallStatistic(meta);
    QuickAdsInstaller::InstallQuickAds(meta);
    ChestSpeedUpInstaller::InstallChestSpeedUp(meta);
    // The module's type serves as the name of its place. It stands here, behind the chest
    // speed-up, although the plain call of the same installer ran near the top of the list.
    LevelPassStatisticInstaller::InstallLevelPassStatistic(meta.At<ChapterPassModule>());
    ServerLeaderboardsInstaller::InstallServerLeaderboards(meta);
    PlayerInfoInstaller::InstallPlayerInfo(meta);
    AdBuffsInstaller::InstallAdBuffs(meta);
    TreeProgressionInstaller::InstallTreeProgression(meta);
    // FollowersLeaderboardTaskModule
    BundleOffersInstaller::InstallBundleOffers(meta);
    // CollabModeModule
    SubscriptionsInstaller::InstallSubscriptions(meta);
    // PoiShowModule gets a place of its own behind the bundle offers and subscriptions, while the
    // plain call of this installer ran before the ad buffs. Naming the place needs the module's
    // type, hence the include of its header beside the installer's.
    PlayerInfoInstaller::InstallPlayerInfo(meta.At<PoiShowModule>());
    // PetShowcaseModule, AdvertisementModule
    AdvertisementInstaller::InstallAdvertisement(meta);
    LimitedEventsInstaller::InstallLimitedEvents(meta);
    // LimitedEventTaskModule
    CollectablesInstaller::InstallCollectables(meta);
    // RouletteBattlePassModule, RaffleBattlePassModule, RouletteServerLeaderboardModule
    // LimitedEventPoiHelper, LimitedEventAnalyticsHelper
    SevenDaysEventQuestInstaller::InstallSevenDaysEventQuest(meta);
    PetsInstaller::InstallPets(meta);
    WorldBossInstaller::InstallWorldBossModule(meta);
    // WorldBossServerLeaderboardModule
    CoreDefinitionsInstaller::InstallCoreDefinitions(meta);
    // RarityEffectsProvider
    BattlePassInstaller::InstallBattlePass(meta);
    LinearOffersInstaller::InstallLinearOffers(meta);
    MiniEventsInstaller::InstallMiniEvents(meta);
    AdRouletteInstaller::InstallAdRoulette(meta);
    ChestDropModifierInstaller::InstallChestDropModifier(meta);
    CustomizationInstaller::InstallCustomization(meta);
    ArtifactsInstaller::InstallArtifacts(meta);
    GoldenUpgradeInstaller::InstallGoldenUpgrade(meta);
    AutoPlayInstaller::InstallAutoPlay(meta);
    // ResourceBarHelper (scoped)
    TimedRealPurchasesInstaller::InstallTimedRealPurchases(meta);
    LockedPartsModuleInstaller::InstallLockedPartsModule(meta);
    RetroactiveDistributionInstaller::InstallRetroactiveDistribution(meta);
    // NewTierMiniEventModule
    StreamHighlightsInstaller::InstallStreamHighlights(meta);
    // The last of the three places of the game resources: Refund comes after the retroactive
    // distribution and the stream highlights, far behind the plain call near the top.
    GameResourcesInstaller::InstallGameResources(meta.At<GameResourcesInstaller::Refund>());
    SocialAchievementsInstaller::InstallSocialAchievements(meta);
    BankruptBundleOfferInstaller::InstallBankruptBundleOffer(meta);
    CombatMastershipInstaller::InstallCombatMastership(meta);
    // CombatMasteryBattlePassModule
    CustomMetaPopUpsInstaller::InstallCustomMetaPopUps(meta);
    ModePopUpInstaller::InstallModePopUp(meta);
    // Pet skins have their own function rather than being part of InstallPets, so they can join
    // here, long after the pets themselves.
    PetsInstaller::InstallPetSkins(meta);
    // PetSkinsDeliveryModule, PetSkinsSummonEventModule
    AdSpeedUpInstaller::InstallAdSpeedUp(meta);
    AfterBattleRouletteInstaller::InstallAfterBattleRoulette(meta);
    // The end of the list. A feature appended here comes last in each order that follows from the
    // list, so a new one belongs at the place its order needs, not here by default.
    MailInstaller::InstallMail(meta);
}

// The installers of LeaderboardBySeedMigration, SubscriptionsStateMigration and MainQuestStateMigration
// join here, in this order, through a FeatureRows of the Migrations list; each registers its migration
// as a singleton exposed as itself and its interfaces.
void MetaCoreInstaller::InstallMigrations(engine::ContainerBuilder& builder) {
    // Bound to the same builder as the meta list but to another list, so rows added through it
    // count as migrations and leave the order of the modules alone.
    FeatureRows migrations(FeatureRows::List::Migrations, builder);
    // LeaderboardBySeedMigration
    SubscriptionsInstaller::InstallSubscriptionsMigration(migrations);
    // Called with the migrations list, the function used for the main quest in InstallMeta adds to
    // this list instead. It follows the subscriptions because the order of calls is the order of
    // the list.
    MainQuestInstaller::InstallMainQuest(migrations);
}

}  // namespace game
