#include "game/UI/Framework/Shop/ShopUiInstaller.h"

#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "game/UI/Framework/Shop/ShopWindowEvents.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ShopUiInstaller::RegisterShopUiTypes(FeatureTypes& types) {
    types.Message<AdNotLoadedEvent>();
    types.Component<ReplenishGemsWindow>();
    types.Component<ReplenishCPUWindow>();
    types.Component<ReplenishPrismaWindow>();
    types.Component<ReplenishCoinsWindow>();
    types.Component<ReplenishCatTokenWindow>();
}

}  // namespace game
