#include "game/Contexts/Installers/GameTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/AutoPlay/AutoPlayInstaller.h"
#include "game/BattleSession/BattleSessionInstaller.h"
#include "game/BattleSession/Idle/IdleProgressionInstaller.h"
#include "game/Contexts/AppRoot.h"
#include "game/Contexts/BattleContext.h"
#include "game/Contexts/BattleRunScope.h"
#include "game/Contexts/BootContext.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Contexts/LoadingSceneContext.h"
#include "game/Contexts/PreloadSceneInitializer.h"
#include "game/Contexts/StartSceneContext.h"
#include "game/Core/Advertisement/AdvertisementInstaller.h"
#include "game/Core/Analytics/AnalyticsInstaller.h"
#include "game/Core/Localization/LocalizationInstaller.h"
#include "game/Core/ResourceSystem/Bundles/BundlesInstaller.h"
#include "game/Core/ResourceSystem/EngineAssetTypes.h"
#include "game/Core/Server/ServerInstaller.h"
#include "game/Core/UI/CoreUiInstaller.h"
#include "game/DamageArea/DamageAreaInstaller.h"
#include "game/IdleMonetization/AdSpeedUp/AdSpeedUpInstaller.h"
#include "game/IdleMonetization/AfterBattleRoulette/AfterBattleRouletteInstaller.h"
#include "game/KovraRender/KovraRenderInstaller.h"
#include "game/Levels/Endless/EndlessInstaller.h"
#include "game/Levels/LevelsInstaller.h"
#include "game/Levels/Procedural/ProceduralInstaller.h"
#include "game/LocationObjects/Booster/BoosterInstaller.h"
#include "game/LocationObjects/LocationObjectsInstaller.h"
#include "game/Meta/AdBuffs/AdBuffsInstaller.h"
#include "game/Meta/AdBuffs/UI/AdBuffsUiInstaller.h"
#include "game/Meta/AppliedEffects/AppliedEffectsInstaller.h"
#include "game/Meta/Artifacts/ArtifactsInstaller.h"
#include "game/Meta/Calendar/CalendarInstaller.h"
#include "game/Meta/ChallengeModes/ChallengeModesInstaller.h"
#include "game/Meta/ChallengeModes/WorldBoss/WorldBossInstaller.h"
#include "game/Meta/CombatMastership/CombatMastershipInstaller.h"
#include "game/Meta/Customization/CustomizationInstaller.h"
#include "game/Meta/DailyWeeklyQuests/DailyWeeklyQuestsInstaller.h"
#include "game/Meta/EffectCards/EffectCardsInstaller.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperInstaller.h"
#include "game/Meta/EnhancementHelper/UI/EnhancementHelperUiInstaller.h"
#include "game/Meta/EquipmentSystem/EquipmentSystemInstaller.h"
#include "game/Meta/Experience/ExperienceInstaller.h"
#include "game/Meta/GameResources/GameResourcesInstaller.h"
#include "game/Meta/IdleMetaChests/IdleMetaChestsInstaller.h"
#include "game/Meta/IdleOfflineReward/IdleOfflineRewardInstaller.h"
#include "game/Meta/LevelPassStatistic/LevelPassStatisticInstaller.h"
#include "game/Meta/LimitedEvents/LimitedEventsInstaller.h"
#include "game/Meta/LockedPartsModule/LockedPartsModuleInstaller.h"
#include "game/Meta/Locks/LocksInstaller.h"
#include "game/Meta/LootBox/LootBoxInstaller.h"
#include "game/Meta/MainQuest/MainQuestInstaller.h"
#include "game/Meta/MainQuest/UI/MainQuestUiInstaller.h"
#include "game/Meta/Might/MightProvidersInstaller.h"
#include "game/Meta/MiniEvents/MiniEventsInstaller.h"
#include "game/Meta/Parts/PartsInstaller.h"
#include "game/Meta/PetSkinsDelivery/PetSkinsDeliveryInstaller.h"
#include "game/Meta/PlayerInfo/PlayerInfoInstaller.h"
#include "game/Meta/ResettableModule/ResettableModuleInstaller.h"
#include "game/Meta/Rewards/RewardsInstaller.h"
#include "game/Meta/Roulette/RouletteInstaller.h"
#include "game/Meta/Shop/ShopInstaller.h"
#include "game/Meta/SocialAchievements/SocialAchievementsInstaller.h"
#include "game/Meta/StatChange/Display/StatChangeDisplayInstaller.h"
#include "game/Meta/StatChange/StatChangeInstaller.h"
#include "game/Meta/StreamHighlights/StreamHighlightsInstaller.h"
#include "game/Meta/Tasks/TasksInstaller.h"
#include "game/Meta/Tasks/UI/TasksUiInstaller.h"
#include "game/Meta/Tutorial/TutorialInstaller.h"
#include "game/Meta/Utils/ParamAvailability/ParamAvailabilityInstaller.h"
#include "game/MobileNotifications/PushNotificationsInstaller.h"
#include "game/QuickAds/QuickAdsInstaller.h"
#include "game/RateUs/RateUsInstaller.h"
#include "game/Skills/SkillsInstaller.h"
#include "game/TreeProgression/TreeProgressionInstaller.h"
#include "game/UI/BossHealth/BossHealthUiInstaller.h"
#include "game/UI/HUD/HudUiInstaller.h"
#include "game/UI/Idle/LoseScreen/LoseScreenInstaller.h"
#include "game/UI/Idle/Meta/IdleMetaUiInstaller.h"
#include "game/UI/Idle/Revive/IdleReviveUiInstaller.h"
#include "game/UI/InGamePause/InGamePauseUiInstaller.h"
#include "game/UI/License/LicenseUiInstaller.h"
#include "game/UI/SceneLoading/Connection/PoorConnectionUiInstaller.h"
#include "game/UI/SceneLoading/SceneLoadingUiInstaller.h"
#include "game/UI/Server/ServerUiInstaller.h"
#include "game/UI/Shop/ShopUiInstaller.h"
#include "game/UI/UiInstaller.h"
#include "game/Units/AI/AiInstaller.h"
#include "game/Units/Drop/DropInstaller.h"
#include "game/Units/Enemies/EnemiesInstaller.h"
#include "game/Units/ParamsModifiers/ParamsModifiersInstaller.h"
#include "game/Units/Players/Inventory/PlayerInventoryInstaller.h"
#include "game/Units/Players/PlayersInstaller.h"
#include "game/Units/Projectiles/ProjectilesInstaller.h"
#include "game/Units/UnitsInstaller.h"
#include "game/Units/Weapons/WeaponsInstaller.h"
#include "game/Utils/Camera/CameraInstaller.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "game/Utils/UtilsInstaller.h"
#include "game/VFX/VfxInstaller.h"

namespace game {

void GameTypes::Register() {
    EngineAssetTypes::Register();
    FeatureTypes registries;
    RegisterFeatures(registries);
    // The scopes that the content's scenes name.
    engine::RegisterComponent<BootContext>();
    engine::RegisterComponent<BattleRunScope>();
    engine::RegisterComponent<BattleContext>();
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
    UnitsInstaller::RegisterUnitsTypes(types);
    WeaponsInstaller::RegisterWeaponsTypes(types);
    ProjectilesInstaller::RegisterProjectilesTypes(types);
    EnemiesInstaller::RegisterEnemiesTypes(types);
    LevelsInstaller::RegisterLevelsTypes(types);
    ProceduralInstaller::RegisterProceduralTypes(types);
    EndlessInstaller::RegisterEndlessTypes(types);
    BattleSessionInstaller::RegisterBattleSessionTypes(types);
    IdleProgressionInstaller::RegisterIdleProgressionTypes(types);
    DropInstaller::RegisterDropTypes(types);
    LocationObjectsInstaller::RegisterLocationObjectsTypes(types);
    SkillsInstaller::RegisterSkillsTypes(types);
    DailyWeeklyQuestsInstaller::RegisterDailyWeeklyQuestsTypes(types);
    HudUiInstaller::RegisterHudUiTypes(types);
    BossHealthUiInstaller::RegisterBossHealthUiTypes(types);
    PlayersInstaller::RegisterPlayersTypes(types);
    PlayerInventoryInstaller::RegisterPlayerInventoryTypes(types);
    ParamsModifiersInstaller::RegisterParamsModifiersTypes(types);
    ExperienceInstaller::RegisterExperienceTypes(types);
    GameResourcesInstaller::RegisterGameResourcesTypes(types);
    LevelPassStatisticInstaller::RegisterLevelPassStatisticTypes(types);
    BoosterInstaller::RegisterBoosterTypes(types);
    EquipmentSystemInstaller::RegisterEquipmentSystemTypes(types);
    AdvertisementInstaller::RegisterAdvertisementTypes(types);
    PartsInstaller::RegisterPartsTypes(types);
    ShopInstaller::RegisterShopTypes(types);
    IdleMetaChestsInstaller::RegisterIdleMetaChestsTypes(types);
    ResettableModuleInstaller::RegisterResettableModuleTypes(types);
    TasksInstaller::RegisterTasksTypes(types);
    RewardsInstaller::RegisterRewardsTypes(types);
    TutorialInstaller::RegisterTutorialTypes(types);
    LootBoxInstaller::RegisterLootBoxTypes(types);
    ShopUiInstaller::RegisterShopUiTypes(types);
    QuickAdsInstaller::RegisterQuickAdsTypes(types);
    InGamePauseUiInstaller::RegisterInGamePauseUiTypes(types);
    AdBuffsInstaller::RegisterAdBuffsTypes(types);
    AdBuffsUiInstaller::RegisterAdBuffsUiTypes(types);
    IdleMetaUiInstaller::RegisterIdleMetaUiTypes(types);
    StatChangeInstaller::RegisterStatChangeTypes(types);
    StatChangeDisplayInstaller::RegisterStatChangeDisplayTypes(types);
    AppliedEffectsInstaller::RegisterAppliedEffectsTypes(types);
    RouletteInstaller::RegisterRouletteTypes(types);
    LimitedEventsInstaller::RegisterLimitedEventsTypes(types);
    TreeProgressionInstaller::RegisterTreeProgressionTypes(types);
    IdleOfflineRewardInstaller::RegisterIdleOfflineRewardTypes(types);
    WorldBossInstaller::RegisterWorldBossTypes(types);
    MiniEventsInstaller::RegisterMiniEventsTypes(types);
    IdleReviveUiInstaller::RegisterIdleReviveUiTypes(types);
    LoseScreenInstaller::RegisterLoseScreenTypes(types);
    AfterBattleRouletteInstaller::RegisterAfterBattleRouletteTypes(types);
    MainQuestInstaller::RegisterMainQuestTypes(types);
    ArtifactsInstaller::RegisterArtifactsTypes(types);
    AiInstaller::RegisterAiTypes(types);
    LockedPartsModuleInstaller::RegisterLockedPartsModuleTypes(types);
    ChallengeModesInstaller::RegisterChallengeModesTypes(types);
    SocialAchievementsInstaller::RegisterSocialAchievementsTypes(types);
    CustomizationInstaller::RegisterCustomizationTypes(types);
    MightProvidersInstaller::RegisterMightProvidersTypes(types);
    EnhancementHelperInstaller::RegisterEnhancementHelperTypes(types);
    EnhancementHelperUiInstaller::RegisterEnhancementHelperUiTypes(types);
    CombatMastershipInstaller::RegisterCombatMastershipTypes(types);
    EffectCardsInstaller::RegisterEffectCardsTypes(types);
    AutoPlayInstaller::RegisterAutoPlayTypes(types);
    CalendarInstaller::RegisterCalendarTypes(types);
    PetSkinsDeliveryInstaller::RegisterPetSkinsDeliveryTypes(types);
    // Features without message types.
    LocalizationInstaller::RegisterLocalizationTypes(types);
    AnalyticsInstaller::RegisterAnalyticsTypes(types);
    ServerInstaller::RegisterServerTypes(types);
    PushNotificationsInstaller::RegisterPushNotificationsTypes(types);
    RateUsInstaller::RegisterRateUsTypes(types);
    StreamHighlightsInstaller::RegisterStreamHighlightsTypes(types);
    UtilsInstaller::RegisterUtilsTypes(types);
    CoreUiInstaller::RegisterCoreUiTypes(types);
    UiInstaller::RegisterUiTypes(types);
    TasksUiInstaller::RegisterTasksUiTypes(types);
    MainQuestUiInstaller::RegisterMainQuestUiTypes(types);
    SceneLoadingUiInstaller::RegisterSceneLoadingUiTypes(types);
    LicenseUiInstaller::RegisterLicenseUiTypes(types);
    ServerUiInstaller::RegisterServerUiTypes(types);
    PoorConnectionUiInstaller::RegisterPoorConnectionUiTypes(types);
    BundlesInstaller::RegisterBundlesTypes(types);
    KovraRenderInstaller::RegisterKovraRenderTypes(types);
    LocksInstaller::RegisterLocksTypes(types);
    PlayerInfoInstaller::RegisterPlayerInfoTypes(types);
    VfxInstaller::RegisterVfxTypes(types);
    CameraInstaller::RegisterCameraTypes(types);
    ParamAvailabilityInstaller::RegisterParamAvailabilityTypes(types);
    DamageAreaInstaller::RegisterDamageAreaTypes(types);
    AdSpeedUpInstaller::RegisterAdSpeedUpTypes(types);
}

}  // namespace game
