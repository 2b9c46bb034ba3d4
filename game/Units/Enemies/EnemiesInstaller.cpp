/*
 * Declares the messages, data records and scene components of the enemies in one pass over the
 * type tables. It creates no objects and keeps no state.
 */
#include "game/Units/Enemies/EnemiesInstaller.h"

#include "game/Core/Definitions/DefinitionTypeOf.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Units/Enemies/AnimationOverrideConfig.h"
#include "game/Units/Enemies/Enemy.h"
#include "game/Units/Enemies/EnemyEvents.h"
#include "game/Units/Enemies/InstancedAnimData.h"
#include "game/Units/Enemies/InstancedEnemyAnimator.h"
#include "game/Units/Enemies/KillAfter.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EnemiesInstaller::RegisterEnemiesTypes(FeatureTypes& types) {
    // Publishers and subscribers of a new enemy message need its type listed here.
    types.Message<EnemyKilledEvent>();
    types.Message<ForceCollectResourceEvent>();
    types.Record<EnemyProgressionConfig>();
    types.Record<AnimationOverrideConfig>();
    types.Record<InstancedAnimData>();
    // Component types are listed apart from records because they live on scene objects.
    types.Component<Enemy>();
    types.Component<KillAfter>();
    types.Component<InstancedEnemyAnimator>();
}

}  // namespace game
