/*
 * Assembles the container of a battle scene beneath the scope of the current run. Awake finds or
 * makes the run scope and overrides the parent before the base class wakes; Configure then
 * registers the scene's features, and a build callback ends the override. Two virtual steps inside
 * Configure let a kind of battle swap its registrations while the shared order stays the same, and
 * WorldBossBattleContext replaces one of them.
 */
#include "game/Contexts/BattleContext.h"

#include "engine/di_scene/ComponentRegistration.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Boosters/ParamsModifiers/ParamsModifiersInstaller.h"
#include "game/Battle/Drops/DropInstaller.h"
#include "game/Battle/Enemies/AI/AiInstaller.h"
#include "game/Battle/LevelSpace/LevelsInstaller.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityInstaller.h"
#include "game/Battle/Player/PlayersInstaller.h"
#include "game/Battle/QuickAds/QuickAdsInstaller.h"
#include "game/Battle/ResourceScaling/PlayerResourceScalersInstaller.h"
#include "game/Battle/Run/LevelScenarios/LevelScenariosInstaller.h"
#include "game/Battle/RunRecord/Experience/ExperienceInstaller.h"
#include "game/Battle/Statistic/BattleDataInstaller.h"
#include "game/Battle/Units/EffectsProviders/EffectsProvidersInstaller.h"
#include "game/Battle/Units/UnitsInstaller.h"
#include "game/Battle/WorldBoss/WorldBossInstaller.h"
#include "game/Cheats/CheatsInstaller.h"
#include "game/Contexts/BattleRunScope.h"
#include "game/Contexts/SceneRecordsCheck.h"
#include "game/Meta/AutoPlay/AutoPlayInstaller.h"
#include "game/Meta/StatChange/StatChangeDisplayInstaller.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/IdleMetaChests/IdleMetaChestsInstaller.h"
#include "game/Progress/Tutorial/TutorialInstaller.h"
#include "game/UI/Battle/BossHealth/CloseUp/BossCloseUpInstaller.h"
#include "game/UI/Battle/HUD/HudUiInstaller.h"
#include "game/UI/EffectCards/EffectCardsInstaller.h"
#include "game/UI/Revive/IdleReviveUiInstaller.h"
#include "game/UI/Subscriptions/SubscriptionsUiInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

void BattleContext::Awake() {
    // The parent matters when the container is built, so a scope that is already built skips both
    // the search for a run scope and the override.
    if (!IsBuilt()) {
        BattleRunScope& run =
            BattleRunScope::GetOrCreate(engine::SceneSystem::Current(), engine::AssetRegistry::Current());
        // Held in a member because the override must outlast this block: the base Awake below
        // still needs it, and the callback at the end of Configure disposes of it.
        _parentOverrideScope = engine::ContainerScope::OverrideParent(run);
    }
    ContainerScope::Awake();
}

// The battle scene's list: one call per feature, in the order of registration (FeatureRows.h).
void BattleContext::Configure(engine::ContainerBuilder& builder) {
    FeatureRows battle(FeatureRows::List::BattleScene, builder);
    // Works on the parent's container and comes before this scene's own registrations.
    SceneRecordsCheck::RepairUnusable(builder.Parent());
    // The scene's own pool: spawned enemies and effects go back to it and leave with the scene.
    engine::RegisterComponentOnNewObject<ObjectPool>(builder, engine::Lifespan::Scoped, "ObjectPool");
    // The same installer is also called by the root, run and meta scopes; the list given to
    // FeatureRows tells it which scope is being filled.
    ParamsModifiersInstaller::InstallParamsModifiers(battle);
    UnitsInstaller::InstallUnits(battle);
    PlayersInstaller::InstallPlayers(battle);
    AiInstaller::InstallAi(battle);
    QuickAdsInstaller::InstallQuickAds(battle);
    ExperienceInstaller::InstallExperience(battle);
    GameResourcesInstaller::InstallGameResources(battle);
    PlayerResourceScalersInstaller::InstallPlayerResourceScalers(battle);
    LevelsInstaller::InstallLevels(battle);
    DropInstaller::InstallDrop(battle);
    BattleDataInstaller::InstallBattleData(battle);
    TutorialInstaller::InstallTutorial(battle);
    IdleMetaChestsInstaller::InstallIdleMetaChests(battle);
    EffectsProvidersInstaller::InstallEffectsProviders(battle);
    ParamAvailabilityInstaller::InstallParamAvailability(battle);
    CheatsInstaller::InstallCheats(battle);
    IdleReviveUiInstaller::InstallIdleReviveUi(battle);
    LevelScenariosInstaller::InstallLevelScenarios(battle);
    // A second call for the same feature, so that its Applier rows come after the level scenarios,
    // while its other rows went in near the top.
    ExperienceInstaller::InstallExperience(battle.At<ExperienceInstaller::Applier>());
    EffectCardsInstaller::InstallEffectCards(battle);
    // Virtual step: an ordinary battle adds hard mode's cards here and the world boss scene its
    // own, in both cases after the shared effect cards and before auto-play and the HUD.
    RegisterModeEffectCards(battle);
    AutoPlayInstaller::InstallAutoPlay(battle);
    HudUiInstaller::InstallHudUi(battle);
    SubscriptionsUiInstaller::InstallSubscriptionsUi(battle);
    BossCloseUpInstaller::InstallBossCloseUp(battle);
    StatChangeDisplayInstaller::InstallStatChangeDisplay(battle);
    // Virtual step that is given the bare builder, so an override has to make its own FeatureRows
    // if it wants to call installers.
    RegisterOptional(builder);
    // Last: it starts the level once every other entry point of the scene has started.
    LevelScenariosInstaller::InstallLevelScenarios(battle.At<LevelScenariosInstaller::Starter>());
    // The run scope stays the parent of this scope only; later scopes choose their own.
    builder.RegisterBuildCallback([this](engine::Container&) { _parentOverrideScope.Dispose(); });
}

void BattleContext::RegisterModeEffectCards(const FeatureRows& battle) {
    EffectCardsInstaller::InstallEffectCards(battle.At<EffectCardsInstaller::HardMode>());
}

// The base version is not called, which is what keeps hard mode's cards out of this scene. The
// boss's battle rows join here too, ahead of the HUD.
void WorldBossBattleContext::RegisterModeEffectCards(const FeatureRows& battle) {
    EffectCardsInstaller::InstallEffectCards(battle.At<EffectCardsInstaller::WorldBoss>());
    WorldBossInstaller::InstallWorldBoss(battle.At<WorldBossInstaller::Battle>());
}

// This second FeatureRows wraps the same builder and list as the one in Configure, so its rows
// land in the same container. An override that does not call this version leaves them out.
void BattleContext::RegisterOptional(engine::ContainerBuilder& builder) {
    FeatureRows battle(FeatureRows::List::BattleScene, builder);
    LevelScenariosInstaller::InstallLevelScenarios(battle.At<LevelScenariosInstaller::Optional>());
}

}  // namespace game
