#include "game/LocationObjects/Booster/BoosterInstaller.h"

#include "game/LocationObjects/Booster/BoosterEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void BoosterInstaller::RegisterBoosterTypes(FeatureTypes& types) {
    types.Message<ResourceDropEvent>();
    types.Message<ApplyBoosterEffectEvent>();
    types.Message<ForceFinishBattle>();
    types.Message<RemoveBoosterEffectEvent>();
    types.Message<MultiSpawnDamageAreaEvent>();
}

}  // namespace game
