/*
 * Places the initial-resource services: the controller in the meta and battle scenes through one
 * shared function, the applier in the battle scene alone. It also declares the message type that
 * IdleExperienceController publishes.
 */
#include "game/Battle/RunRecord/Experience/ExperienceInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/RunRecord/Experience/ExperienceEvents.h"
#include "game/Battle/RunRecord/Experience/InitialResourceApplier.h"
#include "game/Battle/RunRecord/Experience/InitialResourceController.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

namespace {

// One registration serves both scenes because the controller takes its player as a pointer, which
// may be null.
void InstallController(engine::ContainerBuilder& builder) {
    builder.Register<InitialResourceController>(engine::Lifespan::Scoped).AsSelf();
}

}  // namespace

void ExperienceInstaller::InstallExperience(const FeatureRows& rows) {
    rows.MetaScene(&InstallController);
    rows.BattleScene(&InstallController);
    rows.BattleScene<Applier>([](engine::ContainerBuilder& builder) {
        builder.Register<InitialResourceApplier>(engine::Lifespan::Scoped).AsSelf();
    });
}

void ExperienceInstaller::RegisterExperienceTypes(FeatureTypes& types) {
    types.Message<ExperienceCountChanged>();
}

}  // namespace game
