/*
 * Adds the same two controllers to the meta scene and the battle scene, and declares the row and
 * window as component types.
 */
#include "game/Meta/StatChange/StatChangeDisplayInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Meta/StatChange/StatChangeControllers.h"
#include "game/Meta/StatChange/StatChangeWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

namespace {

// Shared by both scene kinds, so a controller added here runs in both; each scene's controllers
// hold their own baselines.
void RegisterControllers(engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<StatChangeController>();
    builder.RegisterEntryPoint<MightChangeController>();
}

}  // namespace

void StatChangeDisplayInstaller::InstallStatChangeDisplay(const FeatureRows& rows) {
    rows.MetaScene(RegisterControllers);
    rows.BattleScene(RegisterControllers);
}

void StatChangeDisplayInstaller::RegisterStatChangeDisplayTypes(FeatureTypes& types) {
    types.Component<StatChangeView>();
    types.Component<StatChangeWindow>();
}

}  // namespace game
