/*
 * Creates and fills the container that lasts for one run across its chapter scenes. GetOrCreate,
 * called from BattleContext::Awake, hands back the live scope or copies the template and builds it
 * at once, and that build calls Configure for the registrations.
 */
#include "game/Contexts/BattleRunScope.h"

#include "engine/scene/AssetRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Boosters/ParamsModifiers/ParamsModifiersInstaller.h"
#include "game/Battle/Player/PlayersInstaller.h"
#include "game/Battle/QuickAds/QuickAdsInstaller.h"
#include "game/Battle/Run/LevelScenarios/LevelScenariosInstaller.h"
#include "game/Battle/RunAnalytics/BattleRunAnalyticsInstaller.h"
#include "game/Battle/RunRecord/BattleRunInstaller.h"
#include "game/Battle/RunRecord/IdleProgressionInstaller.h"
#include "game/Battle/RunRecord/RunRecordLogInstaller.h"
#include "game/Contexts/BattleLockFacts.h"
#include "game/UI/CombatMastership/CombatMastershipInstaller.h"
#include "game/UI/EffectCards/EffectCardsInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

BattleRunScope& BattleRunScope::GetOrCreate(engine::SceneSystem& scenes, engine::AssetRegistry& assets) {
    // Reuse is what carries a run from chapter to chapter: the second chapter's battle scene gets
    // the scope the first one made, with the same run record inside.
    if (auto* alive = scenes.FindFirstObjectOfType<BattleRunScope>(true)) return *alive;
    engine::SceneObject& copy = engine::Instantiate(assets.LoadTemplate(TypeName));
    copy.SetName(std::string(TypeName));
    auto* scope = copy.GetComponent<BattleRunScope>();
    if (scope == nullptr)
        throw engine::KeyNotFoundException("The template BattleRunScope has no BattleRunScope");
    // Built at once: the battle scene's scope about to be built takes it as its parent.
    scope->Build();
    return *scope;
}

// The run's list: one call per feature, in the order of registration (FeatureRows.h).
void BattleRunScope::Configure(engine::ContainerBuilder& builder) {
    // A scene load would otherwise destroy this object, and with it the container that the next
    // chapter's scope needs as its parent.
    engine::DontDestroyOnLoad(GetObject());
    FeatureRows run(FeatureRows::List::BattleRun, builder);
    // BattleRunInstaller joins at four points: its Experience rows here, its main rows after the
    // players, then Viewers and Resources.
    BattleRunInstaller::InstallBattleRun(run.At<BattleRunInstaller::Experience>());
    ParamsModifiersInstaller::InstallParamsModifiers(run);
    PlayersInstaller::InstallPlayers(run);
    BattleRunInstaller::InstallBattleRun(run);
    IdleProgressionInstaller::InstallIdleProgression(run);
    LevelScenariosInstaller::InstallLevelScenarios(run);
    QuickAdsInstaller::InstallQuickAds(run);
    BattleRunInstaller::InstallBattleRun(run.At<BattleRunInstaller::Viewers>());
    BattleRunAnalyticsInstaller::InstallBattleRunAnalytics(run);
    CombatMastershipInstaller::InstallCombatMastership(run);
    BattleRunInstaller::InstallBattleRun(run.At<BattleRunInstaller::Resources>());
    EffectCardsInstaller::InstallEffectCards(run);
    RunRecordLogInstaller::InstallRunRecordLog(run);
    // What the unlock conditions read of the run.
    builder.Register<BattleLockFacts>(engine::Lifespan::Singleton).AsInterfaces();
    // One instance serves the whole run, because singletons registered here live in the run's
    // container.
    builder.Register<StatProgressionLockFacts>(engine::Lifespan::Singleton).AsInterfaces();
}

}  // namespace game
