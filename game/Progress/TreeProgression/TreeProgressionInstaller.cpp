/*
 * Registers the talent trees with the meta container and the type registry. One method pairs the
 * progression module with the state it works on; the other declares the upgrade message, the
 * config records and the node classes.
 */
#include "game/Progress/TreeProgression/TreeProgressionInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/serialization/Subtypes.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/TreeProgression/TreeAbilities.h"
#include "game/Data/TreeProgression/TreeProgressionConfig.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionEvents.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionState.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TreeProgressionInstaller::InstallTreeProgression(const FeatureRows& rows) {
    // The module's constructor takes LazyState<TreeProgressionState>&, so the state is registered
    // along with it.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<TreeProgressionState, TreeProgressionModule>(
            builder);
    });
}

void TreeProgressionInstaller::RegisterTreeProgressionTypes(FeatureTypes& types) {
    types.Message<TreeAbilityUpgraded>();
    types.Record<TreeAbilities>();
    types.Record<TreeProgressionConfig>();
    // A node's "$type" reads only as one of these.
    engine::RegisterSubtype<TreeAbilityData, RegularAbilityData>();
    // Nodes are held as TreeAbilityData, so a further node class also needs a line here before its
    // "$type" can be read.
    engine::RegisterSubtype<TreeAbilityData, EnemyAbilityData>();
}

}  // namespace game
