/*
 * Registers the saving services as singletons in the root container and the saves counter's
 * provider among the meta modules.
 */
#include "game/Services/Saves/SavesInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Services/Saves/SavesCounterState.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/Services/Saves/SavesTriggerHandler.h"
#include "game/Services/Saves/ShopSaves.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void SavesInstaller::InstallSaves(const FeatureRows& rows) {
    rows.Root([](engine::ContainerBuilder& builder) {
        // Registered under its own type too, because the trigger handler takes a SavesManager
        // directly; the interface lets the after-sign-in start reach it.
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
