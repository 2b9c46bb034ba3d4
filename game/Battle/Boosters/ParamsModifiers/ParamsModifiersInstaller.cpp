#include "game/Battle/Boosters/ParamsModifiers/ParamsModifiersInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsFactory.h"
#include "game/Battle/Player/PlayerBoosterEffectsHolder.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {
namespace {

// The player's holder is built with no owner; the player character binds it when it is set up.
void RegisterPlayerHolder(engine::ContainerBuilder& builder) {
    builder.Register<PlayerBoosterEffectsHolder>(engine::Lifespan::Singleton).AsSelf();
}

}  // namespace

void ParamsModifiersInstaller::InstallParamsModifiers(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<BoosterEffectsFactory>(engine::Lifespan::Singleton).AsSelf();
    });
    rows.MetaScene(&RegisterPlayerHolder);
    // The player's effects last the whole run, across its chapter scenes.
    rows.BattleRun(&RegisterPlayerHolder);
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<BoosterEffectsApplier>(engine::Lifespan::Scoped).AsSelf();
    });
}

void ParamsModifiersInstaller::RegisterParamsModifiersTypes(FeatureTypes& types) {
    types.Message<EffectAddedEvent>();
    types.Message<EffectRemovedEvent>();
}

}  // namespace game
