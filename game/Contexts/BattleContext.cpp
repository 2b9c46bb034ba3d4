#include "game/Contexts/BattleContext.h"

#include "game/Meta/Utils/ParamAvailability/ParamAvailabilityInstaller.h"
#include "game/Units/EffectsProviders/EffectsProvidersInstaller.h"
#include "game/Units/ParamsModifiers/ParamsModifiersInstaller.h"
#include "game/Units/Players/PlayersInstaller.h"
#include "game/Units/UnitsInstaller.h"
#include "game/Utils/Installation/FeatureRows.h"

namespace game {

// The battle scene's list: one call per feature, in the order of registration (FeatureRows.h).
void BattleContext::Configure(engine::ContainerBuilder& builder) {
    FeatureRows battle(FeatureRows::List::BattleScene, builder);
    ParamsModifiersInstaller::InstallParamsModifiers(battle);
    UnitsInstaller::InstallUnits(battle);
    PlayersInstaller::InstallPlayers(battle);
    EffectsProvidersInstaller::InstallEffectsProviders(battle);
    ParamAvailabilityInstaller::InstallParamAvailability(battle);
}

}  // namespace game
