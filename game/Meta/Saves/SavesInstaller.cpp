/*
 * Registers the save services as root singletons, and the saves counter's state provider with its
 * builder among the meta modules.
 */
#include "game/Meta/Saves/SavesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/Saves/SavesCounterState.h"
#include "game/Meta/Saves/SavesManager.h"
#include "game/Meta/Saves/SavesTriggerHandler.h"
#include "game/Meta/Saves/ShopSaves.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void SavesInstaller::InstallSaves(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // The manager and the trigger handler can be resolved by their own type as well as by
        // interface; ShopSaves below is reachable only through its interfaces.
        builder.Register<SavesManager>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        builder.Register<SavesTriggerHandler>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
        // The shop's save after a purchase.
        builder.Register<ShopSaves>(engine::Lifespan::Singleton).AsInterfaces();
    });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterStateProvider<SavesCounterState, SavesCounterStateBuilder>(builder);
    });
}

}  // namespace game
