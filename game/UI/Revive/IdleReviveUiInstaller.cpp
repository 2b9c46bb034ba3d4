/*
 * Registers ReviveOffer under its IReviveOffer interface in the battle scene's container, one
 * instance per scope, and lists the window component and the revive message among the feature's
 * types, so the rest of the game needs only the interface.
 */
#include "game/UI/Revive/IdleReviveUiInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/UI/Revive/ReviveEvents.h"
#include "game/UI/Revive/ReviveOffer.h"
#include "game/UI/Revive/ReviveWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void IdleReviveUiInstaller::InstallIdleReviveUi(const FeatureRows& rows) {
    rows.BattleScene([](engine::ContainerBuilder& builder) {
        builder.Register<ReviveOffer>(engine::Lifespan::Scoped).As<IReviveOffer>();
    });
}

void IdleReviveUiInstaller::RegisterIdleReviveUiTypes(FeatureTypes& types) {
    types.Component<ReviveWindow>();
    types.Message<UseReviveEvent>();
}

}  // namespace game
