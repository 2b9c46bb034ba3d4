/*
 * Connects the lose-screen roulette to the game in two separate steps. One adds a callback to the
 * meta modules that registers a default provider for the roulette's state and has the table
 * checked when the container is built. The other registers the widgets as component types and the
 * table as a record type.
 */
#include "game/UI/AfterBattleRoulette/AfterBattleRouletteInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRoulette.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteConfig.h"
#include "game/UI/AfterBattleRoulette/LoseScreenRouletteState.h"
#include "game/UI/AfterBattleRoulette/MultiplyResourceAfterBattle.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AfterBattleRouletteInstaller::InstallAfterBattleRoulette(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterDefaultStateProvider<LoseScreenRouletteState>(builder);
        // A table without sets, or with an empty set, fails the start, named, not the first lost run.
        builder.RegisterBuildCallback([](engine::Container& c) {
            // TryResolve lets a container that has no roulette table build without this check.
            if (const auto* config = c.TryResolve<LoseScreenRouletteConfig>()) config->Validate();
        });
    });
}

void AfterBattleRouletteInstaller::RegisterAfterBattleRouletteTypes(FeatureTypes& types) {
    types.Component<LoseScreenRouletteCell>();
    types.Component<LoseScreenRouletteView>();
    types.Component<LoseScreenRoulette>();
    types.Component<MultiplyResourceAfterBattle>();
    types.Record<LoseScreenRouletteConfig>();
}

}  // namespace game
