/*
 * Registers the golden upgrade in two separate steps: the module together with its state for the
 * meta container, and its two configuration types as records.
 */
#include "game/Progress/GoldenUpgrade/GoldenUpgradeInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeState.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeBoostersConfig.h"
#include "game/Progress/GoldenUpgrade/Data/GoldenUpgradeProgressionConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void GoldenUpgradeInstaller::InstallGoldenUpgrade(const FeatureRows& rows) {
    // The lambda captures nothing, so it holds no reference to `rows` or to this call.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<GoldenUpgradeState, GoldenUpgradeModule>(
            builder);
    });
}

void GoldenUpgradeInstaller::RegisterGoldenUpgradeTypes(FeatureTypes& types) {
    // The state is not listed here; it is registered along with the module above.
    types.Record<GoldenUpgradeProgressionConfig>();
    types.Record<GoldenUpgradeBoostersConfig>();
}

}  // namespace game
