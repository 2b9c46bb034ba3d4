/*
 * Adds ChestSpeedUpModule to the meta modules, paired with ChestSpeedUpState as its state. The
 * callback captures nothing, so it depends only on the builder it is passed.
 */
#include "game/Meta/ChestSpeedUp/ChestSpeedUpInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/ChestSpeedUp/ChestSpeedUpModule.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void ChestSpeedUpInstaller::InstallChestSpeedUp(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<ChestSpeedUpState, ChestSpeedUpModule>(
            builder);
    });
}

}  // namespace game
