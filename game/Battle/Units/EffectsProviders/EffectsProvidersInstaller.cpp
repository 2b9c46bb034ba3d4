/*
 * Registers one equipment-based provider in the root, under its own type and three interfaces, and
 * two consumers in each battle scene. The consumers take lists of provider interfaces in their
 * constructors, so the interface registrations are what connects them; the singleton outlives the
 * scoped objects that hold pointers to it.
 */
#include "game/Battle/Units/EffectsProviders/EffectsProvidersInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Units/EffectsProviders/EnemiesEffectsContainer.h"
#include "game/Battle/Units/EffectsProviders/RarityEffectsProvider.h"
#include "game/Battle/Units/EffectsProviders/UnitEffectsProvidedByPlayer.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void EffectsProvidersInstaller::InstallEffectsProviders(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        builder.Register<RarityEffectsProvider>(engine::Lifespan::Singleton)
            .AsSelf()
            .As<IPlayerEffectsProvider>()
            .As<IEnemyEffectsProvider>()
            .As<IAllyEffectsProvider>();
    });
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<EnemiesEffectsContainer>(engine::Lifespan::Scoped).AsSelf();
        builder.Register<UnitEffectsProvidedByPlayer>(engine::Lifespan::Scoped).AsSelf();
    });
}

}  // namespace game
