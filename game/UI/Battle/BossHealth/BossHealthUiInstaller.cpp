/*
 * Adds the boss banner, the boss bar and the pet timer to the caller's type registry, one call per
 * class, and keeps no state itself.
 */
#include "game/UI/Battle/BossHealth/BossHealthUiInstaller.h"

#include "game/UI/Battle/BossHealth/BossDefeatedWindow.h"
#include "game/UI/Battle/BossHealth/BossHealth.h"
#include "game/UI/Battle/BossHealth/PetTimerDisplay.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BossHealthUiInstaller::RegisterBossHealthUiTypes(FeatureTypes& types) {
    types.Component<BossDefeatedWindow>();
    types.Component<BossHealth>();
    types.Component<PetTimerDisplay>();
}

}  // namespace game
