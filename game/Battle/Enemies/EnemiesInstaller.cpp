/*
 * Adds the enemies to the game through two static hooks. The first hands FeatureRows a callback
 * that registers the enemy templates in a container, and the second declares to FeatureTypes which
 * messages, records and components belong to enemies.
 */
#include "game/Battle/Enemies/EnemiesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/Enemies/AnimationOverrideConfig.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Battle/Enemies/EnemyAnimator.h"
#include "game/Battle/Enemies/EnemyTemplates.h"
#include "game/Battle/Enemies/InstancedAnimData.h"
#include "game/Battle/Enemies/InstancedEnemyAnimator.h"
#include "game/Battle/Enemies/KillAfter.h"
#include "game/Battle/Enemies/LocationHealthBar.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EnemiesInstaller::InstallEnemies(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // Consumers resolve IEnemyTemplates rather than the concrete class, and the singleton
        // lifespan gives them one shared instance.
        builder.Register<EnemyTemplates>(engine::Lifespan::Singleton).As<IEnemyTemplates>();
    });
}

void EnemiesInstaller::RegisterEnemiesTypes(FeatureTypes& types) {
    // A new enemy message, record or component is listed here under its own kind.
    types.Message<EnemyKilledEvent>();
    types.Message<ForceCollectResourceEvent>();
    types.Record<EnemyProgressionConfig>();
    types.Record<AnimationOverrideConfig>();
    types.Record<InstancedAnimData>();
    types.Component<Enemy>();
    types.Component<KillAfter>();
    types.Component<InstancedEnemyAnimator>();
    types.Component<EnemyAnimator>();
    types.Component<LocationHealthBar>();
}

}  // namespace game
