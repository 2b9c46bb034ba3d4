/*
 * Registers the booster services with the container, one factory for the root and one effects
 * applier per battle-scene scope, and declares the added and removed effect events as messages.
 */
#include "game/Battle/Boosters/ParamsModifiers/ParamsModifiersInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Boosters/ParamsModifiers/BoosterEffectsFactory.h"
#include "game/Battle/Units/BoosterEffectEvents.h"
#include "game/Battle/Units/Parameters/BoosterEffectsApplier.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ParamsModifiersInstaller::InstallParamsModifiers(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // BoosterEffectsHolder keeps a plain reference to this factory, so the factory has to
        // outlive the holders that use it.
        builder.Register<BoosterEffectsFactory>(engine::Lifespan::Singleton).AsSelf();
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<BoosterEffectsApplier>(engine::Lifespan::Scoped).AsSelf();
    });
}

void ParamsModifiersInstaller::RegisterParamsModifiersTypes(FeatureTypes& types) {
    types.Message<EffectAddedEvent>();
    types.Message<EffectRemovedEvent>();
}

}  // namespace game
