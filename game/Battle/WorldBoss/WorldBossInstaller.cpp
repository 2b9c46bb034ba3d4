#include "game/Battle/WorldBoss/WorldBossInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/EffectCards/WorldBoss/WorldBossEvents.h"
#include "game/Battle/WorldBoss/Data/WorldBossModeConfig.h"
#include "game/Battle/WorldBoss/WorldBossCardSpawner.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void WorldBossInstaller::InstallWorldBoss(const FeatureRows& rows) {
    rows.BattleScene<Battle>([](engine::ContainerBuilder& builder) {
        builder.Register<WorldBossCardSpawner>(engine::Lifespan::Scoped).AsSelfAndInterfaces();
    });
}

void WorldBossInstaller::RegisterWorldBossTypes(FeatureTypes& types) {
    types.Message<WorldBossBonusDamageApplied>();
    types.Message<WorldBossEffectCardChoiceEvent>();
    types.Message<WorldBossDamageProcessed>();
    types.Record<WorldBossModeConfig>();
}

}  // namespace game
