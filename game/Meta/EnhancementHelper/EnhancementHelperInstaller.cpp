/*
 * Wires the advisor into the game: a check of its configuration in the root scope, the helper
 * itself in the meta scene, and the record types both depend on.
 */
#include "game/Meta/EnhancementHelper/EnhancementHelperInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Idle/Inventory/InventoryTabsLockConfig.h"
#include "game/Meta/EnhancementHelper/EnhancementHelper.h"
#include "game/Meta/EnhancementHelper/EnhancementHelperConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void EnhancementHelperInstaller::InstallEnhancementHelper(const FeatureRows& rows) {
    // A faulty advisor table stops the start, naming record and field.
    rows.Root([](engine::ContainerBuilder& builder) {
        // The check waits for a build callback because it needs a container to resolve the
        // definitions from, which the builder cannot offer yet.
        builder.RegisterBuildCallback([](engine::Container& container) {
            // Without a definitions provider the check is skipped and the start goes on.
            if (auto* definitions = container.TryResolve<IDefinitionsProvider>()) {
                for (const EnhancementHelperConfig* config : definitions->GetAllOf<EnhancementHelperConfig>())
                    config->Check();
            }
        });
    });
    rows.MetaScene([](engine::ContainerBuilder& builder) {
        // Scoped ties the helper's lifetime to the scene's scope, matching the scene modules it
        // holds references to.
        builder.Register<EnhancementHelper>(engine::Lifespan::Scoped).AsSelf();
    });
}

void EnhancementHelperInstaller::RegisterEnhancementHelperTypes(FeatureTypes& types) {
    types.Record<EnhancementHelperConfig>();
    // The inventory's tab locks, which the advisor reads for the rarity feature.
    types.Record<InventoryTabsLockConfig>();
}

}  // namespace game
