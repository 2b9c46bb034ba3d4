/*
 * Registers the coin and experience scalers through one shared function, so the meta scene and the
 * battle scene get the same set.
 */
#include "game/Battle/ResourceScaling/PlayerResourceScalersInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Battle/ResourceScaling/PlayerResourceScalers.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

namespace {

// Registered by interface only, so they are resolved as scalers and not by class.
void InstallScalers(engine::ContainerBuilder& builder) {
    builder.Register<CoinsResourceScaler>(engine::Lifespan::Scoped).AsInterfaces();
    builder.Register<ExpResourceScaler>(engine::Lifespan::Scoped).AsInterfaces();
}

}  // namespace

void PlayerResourceScalersInstaller::InstallPlayerResourceScalers(const FeatureRows& rows) {
    rows.MetaScene(&InstallScalers);
    rows.BattleScene(&InstallScalers);
}

}  // namespace game
