/*
 * Adds the lock evaluator to the meta scene's container and registers the lock types with the
 * record reader.
 */
#include "game/Progress/Economy/Locks/LocksInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Data/Locks/Lock.h"
#include "game/Data/Locks/LockDefinition.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/IdleMetaChests/IChestLocks.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LocksInstaller::InstallLocks(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // One resolver per scope answers under all three types, so booster effects, stat upgrades
        // and chests can each depend on the narrow interface they need while sharing its
        // evaluation rules.
        builder.Register<LocksResolver>(engine::Lifespan::Scoped)
            .AsSelf()
            .As<ILocksResolver>()
            .As<IChestLocks>();
    });
}

void LocksInstaller::RegisterLocksTypes(FeatureTypes& types) {
    // Before any record that holds a lock is read.
    Lock::RegisterKinds();
    types.Record<LockDefinition>();
}

}  // namespace game
