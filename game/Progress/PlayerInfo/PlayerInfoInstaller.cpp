/*
 * Registers the player's name and the attention markers with their saved states, and adds a check
 * of the default names that runs when the container is built.
 */
#include "game/Progress/PlayerInfo/PlayerInfoInstaller.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/DefaultNamesConfig.h"
#include "game/Data/Poi/PoiShowModule.h"
#include "game/Progress/PlayerInfo/PlayerInfoModule.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

namespace {

// A new player's name is drawn from the list, so the game cannot start without one.
void CheckDefaultNames(engine::Container& container) {
    // An unregistered names config passes the check; only one that is present with an empty list
    // stops the start.
    const auto* names = container.TryResolve<DefaultPlayerNamesConfig>();
    if (names && names->DefaultNames().empty()) {
        throw engine::InvalidOperationException(std::string(DefaultPlayerNamesConfig::TypeName) +
                                                ": defaultNames holds no name");
    }
}

}  // namespace

void PlayerInfoInstaller::InstallPlayerInfo(const FeatureRows& rows) {
    // As a build callback the check fails at container build, before a player without a name needs
    // the list.
    rows.Root([](engine::ContainerBuilder& builder) { builder.RegisterBuildCallback(&CheckDefaultNames); });
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<PlayerInfoState, PlayerInfoModule>(builder);
    });
    // A separate call, because the type argument ties this registration to the place of
    // PoiShowModule instead of the general one.
    rows.MetaModules<PoiShowModule>([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<PoiShowModuleState, PoiShowModule>(builder);
    });
}

void PlayerInfoInstaller::RegisterPlayerInfoTypes(FeatureTypes& types) {
    // Two separate name records; the start-up check above reads only DefaultPlayerNamesConfig.
    types.Record<DefaultNamesConfig>();
    types.Record<DefaultPlayerNamesConfig>();
}

}  // namespace game
