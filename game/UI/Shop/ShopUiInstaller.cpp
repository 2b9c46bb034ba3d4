#include "game/UI/Shop/ShopUiInstaller.h"

#include "game/UI/Shop/ShopWindowEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ShopUiInstaller::RegisterShopUiTypes(FeatureTypes& types) {
    types.Message<AdNotLoadedEvent>();
}

}  // namespace game
