/*
 * Hands the meta module rows a callback that registers the lose-screen roulette state as a default
 * state provider on the builder it is given; the callback captures nothing.
 */
#include "game/IdleMonetization/AfterBattleRoulette/AfterBattleRouletteInstaller.h"

#include "game/Core/Meta/Modules/MetaModuleRegistration.h"
#include "game/IdleMonetization/AfterBattleRoulette/LoseScreenRouletteState.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

void AfterBattleRouletteInstaller::InstallAfterBattleRoulette(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterDefaultStateProvider<LoseScreenRouletteState>(builder);
    });
}

}  // namespace game
