/*
 * Registers the resolver for battle scenes and, separately, the lock configuration as a record
 * type, which the resolver's constructor takes by reference.
 */
#include "game/Battle/ParamAvailability/ParamAvailabilityInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/ParamAvailability/ParamAvailabilityResolver.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/WaveLocksHUDConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ParamAvailabilityInstaller::InstallParamAvailability(const FeatureRows& rows) {
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        // One instance can serve the whole scene, since it holds references to its sources and
        // caches no answers.
        builder.Register<ParamAvailabilityResolver>(engine::Lifespan::Singleton).AsSelf();
    });
}

void ParamAvailabilityInstaller::RegisterParamAvailabilityTypes(FeatureTypes& types) {
    types.Record<WaveLocksHUDConfig>();
}

}  // namespace game
