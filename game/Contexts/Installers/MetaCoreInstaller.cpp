#include "game/Contexts/Installers/MetaCoreInstaller.h"

#include "game/Core/Analytics/LazyAnalytics.h"
#include "game/Core/Definitions/AssetsCacheHelper.h"
#include "game/Core/Meta/Migrations/StatesMigrator.h"
#include "game/Core/Meta/Modules/LazyMeta.h"
#include "game/Core/Meta/Modules/MetaCore.h"
#include "game/Core/Meta/Serialization/JsonStatesSerializer.h"
#include "game/IdleMonetization/AfterBattleRoulette/LoseScreenRouletteState.h"
#include "game/Meta/ResettableModule/ResettableModule.h"
#include "game/Meta/ResettableModule/ResettableModuleState.h"
#include "game/Meta/Saves/SavesCounterState.h"
#include "game/Meta/ServerLeaderboards/LeaderboardOverviewState.h"
#include "game/Meta/Utils/TimeProvider.h"
#include "game/Meta/Utils/TimerUtils.h"

namespace game {

using engine::Lifespan;

// Each feature adds its line at its place in this list; the comments name what joins the list where,
// as those features are built.
void MetaCoreInstaller::InstallMeta(engine::ContainerBuilder& builder) {
    InstallMigrations(builder);
    builder.Register<JsonStatesSerializer>(Lifespan::Singleton).As<StatesSerializer>();
    builder.Register<StatesMigrator>(Lifespan::Singleton).AsSelf();
    builder.Register<LazyMeta>(Lifespan::Singleton).AsSelf();
    builder.Register<MetaCore>(Lifespan::Singleton).AsSelfAndInterfaces();
    RegisterStateProvider<SavesCounterState, SavesCounterStateBuilder>(builder);
    // LevelPassStatisticModule, ChallengeStatisticModule
    // ResourceScalingModule
    // GameResourcesModule with GameResourcesStateBuilder
    // LocksResolver (scoped)
    builder.Register<TimeProvider>(Lifespan::Singleton).AsSelfAndInterfaces();
    builder.Register<TimerUtils>(Lifespan::Singleton).AsSelfAndInterfaces();
    // AnalyticsUniqueEventsModule
    // RewardsApplier
    // UnSeenResourcesModule
    // PartsModule, PartsUpgradeModule
    // EquipmentModule with EquipmentModuleStateBuilder
    // RarityCraftModule, RateUsModule, ShopModule
    RegisterWithStateProvider<ResettableModuleState, ResettableModule, ResettableModuleStateBuilder>(builder);
    // MainQuestModule with MainQuestStateProvider
    // TaskWrapperFactory
    // DailyQuestsModule, WeeklyQuestModule, TutorialModule, FollowersLeaderboardBattlePassModule,
    // IdleChestsModule, LootBoxModule, LoginRewardModule, AdModesModule
    // ChallengeModesModule
    // IdleLevelDataHolder
    // OfflineRewardModule
    // RewardWindowHelper (scoped)
    // IdleLoadingModule
    // UiWindowPopUpsHelper (scoped)
    // StatisticModule, QuickAdsService, ChestSpeedUpModule
    // ChapterPassModule
    RegisterDefaultStateProvider<LeaderboardOverviewState>(builder);
    // GlobalFollowersServerLeaderboardModule, ByTierFollowersServerLeaderboardModule,
    // GlobalMightServerLeaderboardModule, ByTierMightServerLeaderboardModule, PlayerInfoModule, AdBuffModule,
    // TreeProgressionModule, FollowersLeaderboardTaskModule, BundleOffersModule, IdleSubscriptionsModule,
    // CollabModeModule, PoiShowModule, PetShowcaseModule, AdvertisementModule, LimitedEventModule,
    // LimitedEventTaskModule, CollectablesModule, RouletteBattlePassModule, RaffleBattlePassModule,
    // RouletteServerLeaderboardModule
    // LimitedEventPoiHelper, LimitedEventAnalyticsHelper
    // SevenDaysEventQuestModule, LimitedEventSevenDaysEventQuestModule
    // PetController
    // WorldBossModule, WorldBossServerLeaderboardModule
    builder.Register<AssetsCacheHelper>(Lifespan::Singleton).AsSelfAndInterfaces();
    // RarityEffectsProvider
    // MainChampionshipPassModule, HardChampionshipPassModule, LinearOffersModule, MiniEventsModule,
    // AdRouletteModule, ChestDropModifierModule
    // CustomizationModule with CustomizationStateBuilder
    // ArtifactsCreateHelper
    // ArtifactsModule, GoldenUpgradeModule
    // AutoPlayModule with AutoPlayStateBuilder
    // ResourceBarHelper (scoped)
    // TimedRealPurchasesModule, LockedPartsModule, RetroactiveDistributionModule, NewTierMiniEventModule,
    // StreamHighlightsModule, GameResourceRefundModule
    // SocialAchievementService
    // BankruptBundleOfferModule
    // CombatMasteryModule with CombatMasteryModuleStateBuilder
    // CombatMasteryBattlePassModule, CustomMetaPopUpsModule, ModePopUpModule
    // PetSkinsModule with PetSkinsModuleStateBuilder
    // PetSkinsDeliveryModule, PetSkinsSummonEventModule, AdSpeedUpModule
    RegisterDefaultStateProvider<LoseScreenRouletteState>(builder);
}

// LeaderboardBySeedMigration, SubscriptionsStateMigration and MainQuestStateMigration join here, in this
// order, with their records: builder.Register<M>(Lifespan::Singleton).AsSelfAndInterfaces().
void MetaCoreInstaller::InstallMigrations(engine::ContainerBuilder&) {}

}  // namespace game
