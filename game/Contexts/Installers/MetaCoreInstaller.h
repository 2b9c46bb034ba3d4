#pragma once

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"

namespace game {

// Registers the meta modules with their state records in the root scope, and the state machinery they
// stand on (migrations, serializer, migrator, MetaCore). The order of the list in InstallMeta is the
// order in which MetaCore gets its providers (and the saves write the records), and the order of every
// list the container injects (ticked modules, daily and weekly resets, after-sign-in starts). Each
// feature joins the list with one call of its installer (FeatureRows::MetaModules); the registration
// helpers are MetaModuleRegistration's.
class MetaCoreInstaller : public MetaModuleRegistration {
public:
    static void InstallMeta(engine::ContainerBuilder& builder);
    static void InstallMigrations(engine::ContainerBuilder& builder);
};

}  // namespace game
