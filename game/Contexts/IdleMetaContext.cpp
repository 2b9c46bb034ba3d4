/*
 * Fills the container of the hub scene and opens its main window. Configure first repairs unusable
 * records through the parent container, then lets the features register in a fixed order, and
 * finally adds the scene's own services, entry points and a build callback. The callback runs when
 * the container is complete and shows the meta screen through the window manager.
 */
#include "game/Contexts/IdleMetaContext.h"

#include "engine/di/Container.h"
#include "game/Battle/Boosters/ParamsModifiers/ParamsModifiersInstaller.h"
#include "game/Battle/Player/PlayersInstaller.h"
#include "game/Battle/ResourceScaling/PlayerResourceScalersInstaller.h"
#include "game/Battle/RunRecord/BattleRunInstaller.h"
#include "game/Battle/RunRecord/Experience/ExperienceInstaller.h"
#include "game/Cheats/CheatsInstaller.h"
#include "game/Contexts/BattleLockFacts.h"
#include "game/Contexts/SceneRecordsCheck.h"
#include "game/Contexts/Starters/MetaSceneStarter.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/Calendar/UI/CalendarUiInstaller.h"
#include "game/Meta/ChestSpeedUp/UI/ChestWindowsUiInstaller.h"
#include "game/Meta/CustomMetaPopUps/CustomMetaPopUpsInstaller.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperInstaller.h"
#include "game/Meta/Mail/MailInstaller.h"
#include "game/Meta/MetaScene/MetaCamera/MetaCameraInstaller.h"
#include "game/Meta/MiniEvents/UI/MiniEventsUiInstaller.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventQuestUiInstaller.h"
#include "game/Meta/Tasks/UI/TasksUiInstaller.h"
#include "game/Progress/Artifacts/ArtifactsInstaller.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/IdleMetaChests/IdleMetaChestsInstaller.h"
#include "game/Progress/Tutorial/TutorialInstaller.h"
#include "game/Services/Server/ServerInstaller.h"
#include "game/UI/BundleOffers/BundleOffersUiInstaller.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Framework/SceneLoading/SceneLoadingUiInstaller.h"
#include "game/UI/Framework/UiInstaller.h"
#include "game/UI/Gym/GymInstaller.h"
#include "game/UI/Inventory/InventoryUiInstaller.h"
#include "game/UI/MainScreen/HomeScreenInstaller.h"
#include "game/UI/MainScreen/UiWindowPopUpsHelper.h"
#include "game/UI/MetaDecor/MetaDecorInstaller.h"
#include "game/UI/Subscriptions/SubscriptionsUiInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

// The meta scene's list: each feature joins with one line at its place (FeatureRows.h).
void IdleMetaContext::Configure(engine::ContainerBuilder& builder) {
    // The list name is what separates these calls from the same installers' calls in the root and
    // battle scopes: SubscriptionsUiInstaller, for example, is called here and in BattleContext,
    // each time with that scope's list.
    FeatureRows meta(FeatureRows::List::MetaScene, builder);
    // Goes through the parent, because this scene's own container does not exist yet while its
    // registrations are being collected.
    SceneRecordsCheck::RepairUnusable(builder.Parent());
    ParamsModifiersInstaller::InstallParamsModifiers(meta);
    // Supplies the hub's empty run record. BattleLockFacts, registered near the end, takes a
    // BattleRunData in its constructor, so the hub's unlock conditions depend on this call even
    // though no battle is running.
    BattleRunInstaller::InstallBattleRun(meta);
    TutorialInstaller::InstallTutorial(meta);
    CheatsInstaller::InstallCheats(meta);
    IdleMetaChestsInstaller::InstallIdleMetaChests(meta);
    ExperienceInstaller::InstallExperience(meta);
    SceneLoadingUiInstaller::InstallSceneLoadingUi(meta);
    MetaCameraInstaller::InstallMetaCamera(meta);
    MetaDecorInstaller::InstallMetaDecor(meta);
    ArtifactsInstaller::InstallArtifacts(meta);
    GymInstaller::InstallGym(meta);
    CustomMetaPopUpsInstaller::InstallCustomMetaPopUps(meta);
    CalendarUiInstaller::InstallCalendarUi(meta);
    SevenDaysEventQuestUiInstaller::InstallSevenDaysEventQuestUi(meta);
    ChestWindowsUiInstaller::InstallChestWindowsUi(meta);
    HomeScreenInstaller::InstallHomeScreen(meta);
    SubscriptionsUiInstaller::InstallSubscriptionsUi(meta);
    BundleOffersUiInstaller::InstallBundleOffersUi(meta);
    // The root scope has already called this installer twice, once with its whole list and once
    // for the Helper rows; this call adds the hub's part.
    ServerInstaller::InstallServer(meta);
    MailInstaller::InstallMail(meta);
    InventoryUiInstaller::InstallInventoryUi(meta);
    EnhancementHelperInstaller::InstallEnhancementHelper(meta);
    TasksUiInstaller::InstallTasksUi(meta);
    MiniEventsUiInstaller::InstallMiniEventsUi(meta);
    GameResourcesInstaller::InstallGameResources(meta);
    PlayerResourceScalersInstaller::InstallPlayerResourceScalers(meta);
    PlayersInstaller::InstallPlayers(meta);
    // The reward windows and the top bars, one per scene scope.
    UiInstaller::InstallUi(meta);
    // The stat change overlay (StatChangeDisplayInstaller), which measures the hub's player, joins
    // after it.
    // The unlock conditions' facts of a battle, from the hub's empty run record.
    builder.Register<BattleLockFacts>(engine::Lifespan::Scoped).AsInterfaces();
    // Registered as an entry point, so the container starts it by itself and no other service has
    // to resolve it.
    builder.RegisterEntryPoint<MetaSceneStarter>();
    // The gate of the hub's automatic pop-ups; it finds the home tab once the meta screen is shown.
    builder.RegisterEntryPoint<UiWindowPopUpsHelper>().AsSelf();
    // Showing the window has to wait for the build, since the manager is resolved from the
    // finished container. Doing it directly in Configure would be too early: at that point there
    // are registrations but nothing to resolve them from.
    builder.RegisterBuildCallback(
        [](engine::Container& container) { container.Resolve<UiWindowsManager>().Show<MetaScreen>(); });
}

}  // namespace game
