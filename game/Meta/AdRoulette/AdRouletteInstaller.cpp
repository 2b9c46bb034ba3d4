/*
 * Joins the ad roulette to the game in two steps. InstallAdRoulette puts the module and its saved
 * state into the meta module list, and RegisterAdRouletteTypes files the settings record, the icon
 * and the window with the type registry.
 */
#include "game/Meta/AdRoulette/AdRouletteInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Meta/AdRoulette/AdRouletteButton.h"
#include "game/Meta/AdRoulette/AdRouletteModule.h"
#include "game/Meta/AdRoulette/AdRouletteModuleConfig.h"
#include "game/Meta/AdRoulette/AdRouletteState.h"
#include "game/Meta/AdRoulette/AdRouletteWindow.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdRouletteInstaller::InstallAdRoulette(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        // Registers state and module as a pair, since the module's constructor takes the lazy
        // state.
        MetaModuleRegistration::RegisterWithDefaultStateProvider<AdRouletteState, AdRouletteModule>(builder);
    });
}

void AdRouletteInstaller::RegisterAdRouletteTypes(FeatureTypes& types) {
    types.Record<AdRouletteModuleConfig>();
    types.Component<AdRouletteButton>();
    types.Component<AdRouletteWindow>();
}

}  // namespace game
