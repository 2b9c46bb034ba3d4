/*
 * Registers the upgrade controller as a single instance in the battle run's container and records
 * the progression row types.
 */
#include "game/Battle/RunRecord/IdleProgressionInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/RunRecord/IdleProgressionController.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/IdleProgressionConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleProgressionInstaller::InstallIdleProgression(const FeatureRows& rows) {
    rows.BattleRun([](engine::ContainerBuilder& builder) {
        builder.Register<IdleProgressionController>(engine::Lifespan::Singleton).AsSelf();
    });
}

void IdleProgressionInstaller::RegisterIdleProgressionTypes(FeatureTypes& types) {
    // The lambda is called once per row kind; the type travels as the template argument, and the
    // int is unused.
    ForEachIdleProgressionKind([&types]<class Kind>(int) { types.Record<Kind>(); });
}

}  // namespace game
