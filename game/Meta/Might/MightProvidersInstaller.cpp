#include "game/Meta/Might/MightProvidersInstaller.h"

#include "game/Meta/Might/MightEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void MightProvidersInstaller::RegisterMightProvidersTypes(FeatureTypes& types) {
    types.Message<MightChangedEvent>();
}

}  // namespace game
