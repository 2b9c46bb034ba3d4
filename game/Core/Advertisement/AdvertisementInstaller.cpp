#include "game/Core/Advertisement/AdvertisementInstaller.h"

#include "game/Core/Advertisement/AdvertisementEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void AdvertisementInstaller::RegisterAdvertisementTypes(FeatureTypes& types) {
    types.Message<AdWatchEvent>();
    types.Message<AdFailEvent>();
}

}  // namespace game
