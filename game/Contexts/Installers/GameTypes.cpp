/*
 * Holds the one ordered list of features and runs it against whichever FeatureTypes object it is
 * given. Register passes a plain FeatureTypes to fill the registries that content is read against,
 * while EventsInstaller passes a subclass that reacts to message types alone and registers their
 * brokers. Control goes from the list to a feature's static function, which reports its types back
 * to the object it received. Both runs share the list, so moving a line changes the order in both.
 * Register has to run before the definitions are installed, because table names are resolved to
 * types through the registry.
 */
#include "game/Contexts/Installers/GameTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/Battle/Boosters/BoosterInstaller.h"
#include "game/Battle/Boosters/ParamsModifiers/ParamsModifiersInstaller.h"
#include "game/Battle/Camera/CameraInstaller.h"
#include "game/Battle/DamageAreas/DamageAreaInstaller.h"
#include "game/Battle/Drops/DropInstaller.h"
#include "game/Battle/Enemies/AI/AiInstaller.h"
#include "game/Battle/Enemies/EnemiesInstaller.h"
#include "game/Battle/LevelSpace/Endless/EndlessInstaller.h"
#include "game/Battle/LevelSpace/LevelsInstaller.h"
#include "game/Battle/LevelSpace/Procedural/ProceduralInstaller.h"
#include "game/Battle/LocationObjects/LocationObjectsInstaller.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityInstaller.h"
#include "game/Battle/Player/PlayersInstaller.h"
#include "game/Battle/Projectiles/ProjectilesInstaller.h"
#include "game/Battle/QuickAds/QuickAdsInstaller.h"
#include "game/Battle/RunRecord/Experience/ExperienceInstaller.h"
#include "game/Battle/RunRecord/IdleProgressionInstaller.h"
#include "game/Battle/Session/BattleSessionInstaller.h"
#include "game/Battle/Skills/SkillsInstaller.h"
#include "game/Battle/Units/UnitsInstaller.h"
#include "game/Battle/VFX/VfxInstaller.h"
#include "game/Battle/Weapons/WeaponsInstaller.h"
#include "game/Battle/WorldBoss/WorldBossInstaller.h"
#include "game/Contexts/AppRoot.h"
#include "game/Contexts/BattleContext.h"
#include "game/Contexts/BattleRunScope.h"
#include "game/Contexts/BootContext.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Contexts/LoadingSceneContext.h"
#include "game/Contexts/PreloadSceneInitializer.h"
#include "game/Contexts/StartSceneContext.h"
#include "game/Core/App/Localization/LocalizationInstaller.h"
#include "game/Core/App/ResettableModule/ResettableModuleInstaller.h"
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"
#include "game/Core/App/UI/CoreUiInstaller.h"
#include "game/Core/KovraRender/KovraRenderInstaller.h"
#include "game/Meta/AdRoulette/AdRouletteInstaller.h"
#include "game/Meta/AppliedEffects/AppliedEffectsInstaller.h"
#include "game/Meta/AutoPlay/AutoPlayInstaller.h"
#include "game/Meta/BattlePass/BattlePassInstaller.h"
#include "game/Meta/BattlePass/UI/BattlePassUiInstaller.h"
#include "game/Meta/Calendar/CalendarInstaller.h"
#include "game/Meta/Calendar/UI/CalendarUiInstaller.h"
#include "game/Meta/ChestSpeedUp/UI/ChestWindowsUiInstaller.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsInstaller.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestsInstaller.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperInstaller.h"
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperUiInstaller.h"
#include "game/Meta/HubButtons/HubButtonsInstaller.h"
#include "game/Meta/IdleOfflineReward/IdleOfflineRewardInstaller.h"
#include "game/Meta/IdleOfflineReward/UI/OfflineRewardUiInstaller.h"
#include "game/Meta/LimitedEvents/LimitedEventsInstaller.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventsUiInstaller.h"
#include "game/Meta/LinearOffers/LinearOffersInstaller.h"
#include "game/Meta/LinearOffers/UI/LinearOffersUiInstaller.h"
#include "game/Meta/Mail/MailInstaller.h"
#include "game/Meta/Mail/UI/MailUiInstaller.h"
#include "game/Meta/MainQuest/MainQuestInstaller.h"
#include "game/Meta/MainQuest/UI/MainQuestUiInstaller.h"
#include "game/Meta/MetaScene/Inventory/PlayerInventoryInstaller.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraInstaller.h"
#include "game/Meta/Might/MightProvidersInstaller.h"
#include "game/Meta/MiniEvents/MiniEventsInstaller.h"
#include "game/Meta/MiniEvents/UI/MiniEventsUiInstaller.h"
#include "game/Meta/ModePopUp/ModePopUpInstaller.h"
#include "game/Meta/PetSkinsDelivery/PetSkinsDeliveryInstaller.h"
#include "game/Meta/RateUs/RateUsInstaller.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionInstaller.h"
#include "game/Meta/Roulette/RouletteInstaller.h"
#include "game/Meta/ServerLeaderboards/ServerLeaderboardsInstaller.h"
#include "game/Meta/ServerLeaderboards/UI/ServerLeaderboardsUiInstaller.h"
#include "game/Meta/SevenDaysEventQuest/SevenDaysEventQuestInstaller.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestUiInstaller.h"
#include "game/Meta/SocialAchievements/SocialAchievementsInstaller.h"
#include "game/Meta/StatChange/StatChangeDisplayInstaller.h"
#include "game/Meta/StreamHighlights/StreamHighlightsInstaller.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Meta/Tasks/UI/TasksUiInstaller.h"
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
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersInstaller.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierInstaller.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/SubscriptionsInstaller.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesInstaller.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Progress/Pets/PetsInstaller.h"
#include "game/Progress/PlayerInfo/PlayerInfoInstaller.h"
#include "game/Progress/StatChange/StatChangeInstaller.h"
#include "game/Progress/TreeProgression/TreeProgressionInstaller.h"
#include "game/Progress/Tutorial/TutorialInstaller.h"
#include "game/Services/Advertisement/AdvertisementInstaller.h"
#include "game/Services/Analytics/AnalyticsInstaller.h"
#include "game/Services/Bundles/BundlesInstaller.h"
#include "game/Services/Notifications/PushNotificationsInstaller.h"
#include "game/Services/Server/ServerInstaller.h"
#include "game/UI/AdBuffs/AdBuffsUiInstaller.h"
#include "game/UI/AfterBattleRoulette/AfterBattleRouletteInstaller.h"
#include "game/UI/Artifacts/ArtifactsUiInstaller.h"
#include "game/UI/Battle/BossHealth/BossHealthUiInstaller.h"
#include "game/UI/Battle/HUD/HudUiInstaller.h"
#include "game/UI/Battle/InGamePause/InGamePauseUiInstaller.h"
#include "game/UI/BundleOffers/BundleOffersUiInstaller.h"
#include "game/UI/ChallengeModes/ChallengeModesUiInstaller.h"
#include "game/UI/CombatMastership/CombatMastershipInstaller.h"
#include "game/UI/EffectCards/EffectCardsInstaller.h"
#include "game/UI/Framework/Idle/Meta/IdleMetaUiInstaller.h"
#include "game/UI/Framework/License/LicenseUiInstaller.h"
#include "game/UI/Framework/SceneLoading/SceneLoadingUiInstaller.h"
#include "game/UI/Framework/Shop/ShopUiInstaller.h"
#include "game/UI/Framework/UiInstaller.h"
#include "game/UI/GoldenUpgrade/GoldenUpgradeUiInstaller.h"
#include "game/UI/Gym/GymInstaller.h"
#include "game/UI/Inventory/InventoryUiInstaller.h"
#include "game/UI/MainScreen/HomeScreenInstaller.h"
#include "game/UI/MetaDecor/MetaDecorInstaller.h"
#include "game/UI/Pets/PetsUiInstaller.h"
#include "game/UI/Promocodes/PromocodesUiInstaller.h"
#include "game/UI/Results/LoseScreen/LoseScreenInstaller.h"
#include "game/UI/Revive/IdleReviveUiInstaller.h"
#include "game/UI/SceneLoadingConnection/PoorConnectionUiInstaller.h"
#include "game/UI/Server/ServerUiInstaller.h"
#include "game/UI/Subscriptions/SubscriptionsUiInstaller.h"
#include "game/UI/TreeProgression/TreeProgressionUiInstaller.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "game/Utils/UtilsInstaller.h"

namespace game {

// Works in three steps: the engine's asset kinds, the features' types, then the scene scopes.
// There is no guard against a second run in this body, so a repeated call walks everything again
// and relies on the registries to accept types they already know.
void GameTypes::Register() {
    EngineAssetTypes::Register();
    // A plain FeatureTypes is enough here, since no container exists in this function and no
    // broker can be registered. The object is local and gone on return, so what it registers has
    // to live in the process-wide registries.
    FeatureTypes registries;
    // This call makes the record types known by name. If the definitions were installed without
    // it, DefinitionsInstaller::GetTypeSmart would find no type for a feature's table and the
    // installation would stop with an exception.
    RegisterFeatures(registries);
    // The scopes that the content's scenes name.
    engine::RegisterComponent<BootContext>();
    // The scopes are registered directly because they are not entries of the feature list. A new
    // scope class that a scene names needs its own line here, and adding it to RegisterFeatures
    // instead would also bring it into the broker run.
    engine::RegisterComponent<BattleRunScope>();
    engine::RegisterComponent<BattleContext>();
    // No header included above bears this class's name; its declaration arrives through one of the
    // other includes, so take care when pruning them.
    engine::RegisterComponent<WorldBossBattleContext>();
    engine::RegisterComponent<LoadingSceneContext>();
    engine::RegisterComponent<AppRoot>();
    engine::RegisterComponent<PreloadSceneInitializer>();
    engine::RegisterComponent<StartSceneContext>();
    engine::RegisterComponent<IdleMetaContext>();
}

// The features in the order of the brokers: each feature stands at the place of its first message type
// in the order the game fixes for them, and its other types follow in its own order. A feature that
// brings no message type joins at the end.
void GameTypes::RegisterFeatures(FeatureTypes& types) {
    // The same object is passed by reference down the whole list, so a collector may keep state
    // from one feature to the next. The calls run strictly one after another, and a feature's
    // brokers are therefore all registered before those of the feature below it. Swapping the
    // first two lines, for example, would register the brokers of the weapons feature ahead of
    // those of the units feature.
    UnitsInstaller::RegisterUnitsTypes(types);
    WeaponsInstaller::RegisterWeaponsTypes(types);
    ProjectilesInstaller::RegisterProjectilesTypes(types);
    EnemiesInstaller::RegisterEnemiesTypes(types);
    // These three installers share the LevelSpace folder but are separate features. The levels
    // call does not stand in for the other two as far as this list is concerned, so each has a
    // line.
    LevelsInstaller::RegisterLevelsTypes(types);
    ProceduralInstaller::RegisterProceduralTypes(types);
    EndlessInstaller::RegisterEndlessTypes(types);
    BattleSessionInstaller::RegisterBattleSessionTypes(types);
    // The experience installer lives in a subfolder of this one's folder, yet its line comes much
    // further down. Folder nesting does not decide the position; the first message type does.
    IdleProgressionInstaller::RegisterIdleProgressionTypes(types);
    DropInstaller::RegisterDropTypes(types);
    LocationObjectsInstaller::RegisterLocationObjectsTypes(types);
    SkillsInstaller::RegisterSkillsTypes(types);
    DailyWeeklyQuestsInstaller::RegisterDailyWeeklyQuestsTypes(types);
    // The matching UI installer is listed near the end of the message-bearing features. A feature
    // and its UI are placed independently, so they need not be neighbours.
    SevenDaysEventQuestInstaller::RegisterSevenDaysEventQuestTypes(types);
    HudUiInstaller::RegisterHudUiTypes(types);
    BossHealthUiInstaller::RegisterBossHealthUiTypes(types);
    PlayersInstaller::RegisterPlayersTypes(types);
    PlayerInventoryInstaller::RegisterPlayerInventoryTypes(types);
    MetaCameraInstaller::RegisterMetaCameraTypes(types);
    HubButtonsInstaller::RegisterHubButtonsTypes(types);
    // This installer sits in a subfolder of Boosters but precedes BoosterInstaller by a few lines.
    // Grouping the two by folder would change the order of the brokers.
    ParamsModifiersInstaller::RegisterParamsModifiersTypes(types);
    ExperienceInstaller::RegisterExperienceTypes(types);
    GameResourcesInstaller::RegisterGameResourcesTypes(types);
    LevelPassStatisticInstaller::RegisterLevelPassStatisticTypes(types);
    BoosterInstaller::RegisterBoosterTypes(types);
    // The installers under the Equipment folder are scattered: this one, the parts two lines
    // below, the loot boxes further on, and the locked parts and collectables later still. Keep
    // them apart when adding another, and place the new one by its first message type.
    EquipmentSystemInstaller::RegisterEquipmentSystemTypes(types);
    AdvertisementInstaller::RegisterAdvertisementTypes(types);
    PartsInstaller::RegisterPartsTypes(types);
    ShopInstaller::RegisterShopTypes(types);
    IdleMetaChestsInstaller::RegisterIdleMetaChestsTypes(types);
    // The four installers of the IdleMonetization folder happen to be adjacent here. Two of them,
    // subscriptions and bundle offers, have UI installers that follow only after the shop's UI.
    ChestDropModifierInstaller::RegisterChestDropModifierTypes(types);
    SubscriptionsInstaller::RegisterSubscriptionsTypes(types);
    TimedRealPurchasesInstaller::RegisterTimedRealPurchasesTypes(types);
    BundleOffersInstaller::RegisterBundleOffersTypes(types);
    // Here the UI feature directly follows its counterpart. That comes from the message order and
    // is not a pattern to apply to the other pairs.
    LinearOffersInstaller::RegisterLinearOffersTypes(types);
    LinearOffersUiInstaller::RegisterLinearOffersUiTypes(types);
    ResettableModuleInstaller::RegisterResettableModuleTypes(types);
    TasksInstaller::RegisterTasksTypes(types);
    RewardsInstaller::RegisterRewardsTypes(types);
    TutorialInstaller::RegisterTutorialTypes(types);
    LootBoxInstaller::RegisterLootBoxTypes(types);
    ShopUiInstaller::RegisterShopUiTypes(types);
    // The order of these two matches that of their counterparts above, where subscriptions also
    // precede bundle offers.
    SubscriptionsUiInstaller::RegisterSubscriptionsUiTypes(types);
    BundleOffersUiInstaller::RegisterBundleOffersUiTypes(types);
    QuickAdsInstaller::RegisterQuickAdsTypes(types);
    InGamePauseUiInstaller::RegisterInGamePauseUiTypes(types);
    // The core and UI features are registered through separate functions even when adjacent.
    // Dropping one line would leave out that half's components and records as well as its brokers,
    // because both runs read this list.
    AdBuffsInstaller::RegisterAdBuffsTypes(types);
    AdBuffsUiInstaller::RegisterAdBuffsUiTypes(types);
    IdleMetaUiInstaller::RegisterIdleMetaUiTypes(types);
    HomeScreenInstaller::RegisterHomeScreenTypes(types);
    InventoryUiInstaller::RegisterInventoryUiTypes(types);
    // The UI feature comes before the feature it belongs to, which shows that this list is not a
    // dependency order. Registration only announces types, so do not reorder the pair to put the
    // core feature first.
    PetsUiInstaller::RegisterPetsUiTypes(types);
    PetsInstaller::RegisterPetsTypes(types);
    // Two different features with similar names: this one comes from the Progress folder, the
    // display one below from Meta. Both lines are needed.
    StatChangeInstaller::RegisterStatChangeTypes(types);
    StatChangeDisplayInstaller::RegisterStatChangeDisplayTypes(types);
    AppliedEffectsInstaller::RegisterAppliedEffectsTypes(types);
    RouletteInstaller::RegisterRouletteTypes(types);
    AdRouletteInstaller::RegisterAdRouletteTypes(types);
    // The UI counterpart of this feature is in the closing group, because it brings no message
    // type. A pair can therefore be split between the two parts of the list.
    LimitedEventsInstaller::RegisterLimitedEventsTypes(types);
    TreeProgressionInstaller::RegisterTreeProgressionTypes(types);
    IdleOfflineRewardInstaller::RegisterIdleOfflineRewardTypes(types);
    WorldBossInstaller::RegisterWorldBossTypes(types);
    MiniEventsInstaller::RegisterMiniEventsTypes(types);
    MiniEventsUiInstaller::RegisterMiniEventsUiTypes(types);
    IdleReviveUiInstaller::RegisterIdleReviveUiTypes(types);
    LoseScreenInstaller::RegisterLoseScreenTypes(types);
    AfterBattleRouletteInstaller::RegisterAfterBattleRouletteTypes(types);
    // This pair is split in the same way: the main quest UI joins the features without messages.
    // The artifacts UI, by contrast, has a place among the message-bearing features further down.
    MainQuestInstaller::RegisterMainQuestTypes(types);
    ArtifactsInstaller::RegisterArtifactsTypes(types);
    // Although this installer lives under the Enemies folder, it is listed far below
    // EnemiesInstaller, so its brokers are registered much later than those of the enemies
    // feature.
    AiInstaller::RegisterAiTypes(types);
    LockedPartsModuleInstaller::RegisterLockedPartsModuleTypes(types);
    CollectablesInstaller::RegisterCollectablesTypes(types);
    ChallengeModesInstaller::RegisterChallengeModesTypes(types);
    SocialAchievementsInstaller::RegisterSocialAchievementsTypes(types);
    CustomizationInstaller::RegisterCustomizationTypes(types);
    MightProvidersInstaller::RegisterMightProvidersTypes(types);
    EnhancementHelperInstaller::RegisterEnhancementHelperTypes(types);
    EnhancementHelperUiInstaller::RegisterEnhancementHelperUiTypes(types);
    CombatMastershipInstaller::RegisterCombatMastershipTypes(types);
    GoldenUpgradeInstaller::RegisterGoldenUpgradeTypes(types);
    GoldenUpgradeUiInstaller::RegisterGoldenUpgradeUiTypes(types);
    ArtifactsUiInstaller::RegisterArtifactsUiTypes(types);
    GymInstaller::RegisterGymTypes(types);
    TreeProgressionUiInstaller::RegisterTreeProgressionUiTypes(types);
    EffectCardsInstaller::RegisterEffectCardsTypes(types);
    AutoPlayInstaller::RegisterAutoPlayTypes(types);
    // The calendar's UI is four lines below, with three unrelated features in between. Closing
    // that gap would move the UI's brokers ahead of those three features' brokers.
    CalendarInstaller::RegisterCalendarTypes(types);
    PetSkinsDeliveryInstaller::RegisterPetSkinsDeliveryTypes(types);
    ModePopUpInstaller::RegisterModePopUpTypes(types);
    CustomMetaPopUpsInstaller::RegisterCustomMetaPopUpsTypes(types);
    CalendarUiInstaller::RegisterCalendarUiTypes(types);
    SevenDaysEventQuestUiInstaller::RegisterSevenDaysEventQuestUiTypes(types);
    ChestWindowsUiInstaller::RegisterChestWindowsUiTypes(types);
    // Last of the features placed by message type. A new feature whose first message type comes
    // after all the existing ones belongs directly below this line, ahead of the closing group.
    OfflineRewardUiInstaller::RegisterOfflineRewardUiTypes(types);
    // Features without message types.
    LocalizationInstaller::RegisterLocalizationTypes(types);
    // In the broker run the features of this group contribute nothing, since the collector there
    // ignores components and records. They still matter for Register. If one of them gains a
    // message type, its broker would be registered after all those above; move its line up when
    // the fixed order calls for an earlier place.
    AnalyticsInstaller::RegisterAnalyticsTypes(types);
    ServerInstaller::RegisterServerTypes(types);
    PushNotificationsInstaller::RegisterPushNotificationsTypes(types);
    RateUsInstaller::RegisterRateUsTypes(types);
    MailInstaller::RegisterMailTypes(types);
    MailUiInstaller::RegisterMailUiTypes(types);
    PromocodesUiInstaller::RegisterPromocodesUiTypes(types);
    ServerLeaderboardsInstaller::RegisterServerLeaderboardsTypes(types);
    ServerLeaderboardsUiInstaller::RegisterServerLeaderboardsUiTypes(types);
    BattlePassInstaller::RegisterBattlePassTypes(types);
    RetroactiveDistributionInstaller::RegisterRetroactiveDistributionTypes(types);
    // The retroactive distribution feature stands between the battle pass and its UI. Without
    // message types the position has no effect on brokers, only on the order in which components
    // and records are registered.
    BattlePassUiInstaller::RegisterBattlePassUiTypes(types);
    StreamHighlightsInstaller::RegisterStreamHighlightsTypes(types);
    // Shared helpers and the general UI are listed like any other feature, so their types reach
    // the registries by the same route and need no special step in Register.
    UtilsInstaller::RegisterUtilsTypes(types);
    CoreUiInstaller::RegisterCoreUiTypes(types);
    UiInstaller::RegisterUiTypes(types);
    MetaDecorInstaller::RegisterMetaDecorTypes(types);
    // This line and the next two are the UI halves of features listed in the upper part. Their
    // counterparts do not register these types from this list, so the lines are not duplicates.
    TasksUiInstaller::RegisterTasksUiTypes(types);
    LimitedEventsUiInstaller::RegisterLimitedEventsUiTypes(types);
    MainQuestUiInstaller::RegisterMainQuestUiTypes(types);
    SceneLoadingUiInstaller::RegisterSceneLoadingUiTypes(types);
    LicenseUiInstaller::RegisterLicenseUiTypes(types);
    ServerUiInstaller::RegisterServerUiTypes(types);
    PoorConnectionUiInstaller::RegisterPoorConnectionUiTypes(types);
    BundlesInstaller::RegisterBundlesTypes(types);
    KovraRenderInstaller::RegisterKovraRenderTypes(types);
    LocksInstaller::RegisterLocksTypes(types);
    PlayerInfoInstaller::RegisterPlayerInfoTypes(types);
    // The remaining lines mix battle, progress and UI features, which is harmless to the brokers.
    // A new feature that brings only components or records can be appended at the end; leaving it
    // out of the list would keep its types out of this registration.
    VfxInstaller::RegisterVfxTypes(types);
    CameraInstaller::RegisterCameraTypes(types);
    ParamAvailabilityInstaller::RegisterParamAvailabilityTypes(types);
    DamageAreaInstaller::RegisterDamageAreaTypes(types);
    AdSpeedUpInstaller::RegisterAdSpeedUpTypes(types);
    ChallengeModesUiInstaller::RegisterChallengeModesUiTypes(types);
}

}  // namespace game
