#include "game/Units/UnitsInstaller.h"

#include "game/Units/UnitEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void UnitsInstaller::RegisterUnitsTypes(FeatureTypes& types) {
    types.Message<DamageReceiveEvent>();
}

}  // namespace game
