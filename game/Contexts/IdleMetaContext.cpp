#include "game/Contexts/IdleMetaContext.h"

#include "engine/di/Container.h"
#include "game/BattleSession/Idle/BattleRunInstaller.h"
#include "game/Cheats/CheatsInstaller.h"
#include "game/Contexts/Starters/MetaSceneStarter.h"
#include "game/Core/ResourceSystem/Bundles/BundlesInstaller.h"
#include "game/Core/Server/ServerInstaller.h"
#include "game/Core/UI/UiWindowsManager.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperInstaller.h"
#include "game/Meta/Experience/ExperienceInstaller.h"
#include "game/Meta/GameResources/GameResourcesInstaller.h"
#include "game/Meta/GameResources/ResourceScaling/Player/PlayerResourceScalersInstaller.h"
#include "game/Meta/IdleMetaChests/IdleMetaChestsInstaller.h"
#include "game/Meta/MetaCamera/MetaCameraInstaller.h"
#include "game/Meta/Tutorial/TutorialInstaller.h"
#include "game/UI/Idle/Meta/MetaScreen.h"
#include "game/UI/UiInstaller.h"
#include "game/Units/ParamsModifiers/ParamsModifiersInstaller.h"
#include "game/Units/Players/PlayersInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

// The meta scene's list: each feature joins with one line at its place (FeatureRows.h).
void IdleMetaContext::Configure(engine::ContainerBuilder& builder) {
    FeatureRows meta(FeatureRows::List::MetaScene, builder);
    ParamsModifiersInstaller::InstallParamsModifiers(meta);
    BattleRunInstaller::InstallBattleRun(meta);
    TutorialInstaller::InstallTutorial(meta);
    CheatsInstaller::InstallCheats(meta);
    IdleMetaChestsInstaller::InstallIdleMetaChests(meta);
    ExperienceInstaller::InstallExperience(meta);
    BundlesInstaller::InstallBundles(meta);
    MetaCameraInstaller::InstallMetaCamera(meta);
    ServerInstaller::InstallServer(meta);
    EnhancementHelperInstaller::InstallEnhancementHelper(meta);
    GameResourcesInstaller::InstallGameResources(meta);
    PlayerResourceScalersInstaller::InstallPlayerResourceScalers(meta);
    PlayersInstaller::InstallPlayers(meta);
    // The reward windows and the top bars, one per scene scope.
    UiInstaller::InstallUi(meta);
    // The stat change overlay (StatChangeDisplayInstaller), which measures the hub's player, joins
    // after it.
    builder.RegisterEntryPoint<MetaSceneStarter>();
    builder.RegisterBuildCallback(
        [](engine::Container& container) { container.Resolve<UiWindowsManager>().Show<MetaScreen>(); });
}

}  // namespace game
