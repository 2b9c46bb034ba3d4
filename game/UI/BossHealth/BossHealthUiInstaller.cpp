/*
 * Passes the three component types of the boss health UI to the given registry, one call per type,
 * and keeps no state.
 */
#include "game/UI/BossHealth/BossHealthUiInstaller.h"

#include "game/UI/BossHealth/BossDefeatedWindow.h"
#include "game/UI/BossHealth/BossHealth.h"
#include "game/UI/BossHealth/PetTimerDisplay.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BossHealthUiInstaller::RegisterBossHealthUiTypes(FeatureTypes& types) {
    types.Component<BossDefeatedWindow>();
    types.Component<BossHealth>();
    types.Component<PetTimerDisplay>();
}

}  // namespace game
