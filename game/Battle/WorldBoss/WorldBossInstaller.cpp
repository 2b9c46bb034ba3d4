/*
 * Hooks the world boss into the game's container setup through static functions that keep no
 * state: each one adds to the rows or types it is handed, and the registrations themselves sit in
 * lambdas that work on the builder they are given.
 */
#include "game/Battle/WorldBoss/WorldBossInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Battle/EffectCards/WorldBoss/WorldBossEvents.h"
#include "game/Battle/WorldBoss/Data/WorldBossModeConfig.h"
#include "game/Battle/WorldBoss/WorldBossCardSpawner.h"
#include "game/Battle/WorldBoss/WorldBossModule.h"
#include "game/Battle/WorldBoss/WorldBossState.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void WorldBossInstaller::InstallWorldBoss(const FeatureRows& rows) {
    rows.BattleScene<Battle>([](engine::ContainerBuilder& builder) {
        // Registered under its interfaces as well as itself, since it is through IStartEntry and
        // IDisposable that the scope can start and dispose it.
        builder.Register<WorldBossCardSpawner>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
}

void WorldBossInstaller::InstallWorldBossModule(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<WorldBossState, WorldBossModule>(builder);
        // Waits for the built container, because the definitions are resolved from it; a container
        // without a provider skips the check instead of failing.
        builder.RegisterBuildCallback([](engine::Container& c) {
            auto* definitions = c.TryResolve<IDefinitionsProvider>();
            if (!definitions) return;
            for (const WorldBossModeConfig* config : definitions->GetAllOf<WorldBossModeConfig>())
                config->Validate();
        });
    });
}

void WorldBossInstaller::RegisterWorldBossTypes(FeatureTypes& types) {
    types.Message<WorldBossBonusDamageApplied>();
    types.Message<WorldBossEffectCardChoiceEvent>();
    types.Message<WorldBossDamageProcessed>();
    types.Record<WorldBossModeConfig>();
}

}  // namespace game
