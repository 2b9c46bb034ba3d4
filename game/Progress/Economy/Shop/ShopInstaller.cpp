/*
 * Makes the shop available to the container and to the type registry in two separate steps.
 * InstallShop registers ShopModule together with a default provider for its ShopModuleState, and
 * StoreService as a singleton under its own type. RegisterShopTypes declares the three messages of
 * ShopEvents.h and the record types for shop items and shop configuration.
 */
#include "game/Progress/Economy/Shop/ShopInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/ByInGameShopData.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/Shop/FreeAdShopData.h"
#include "game/Data/Shop/FreeShopData.h"
#include "game/Data/Shop/FreeThenPayShopData.h"
#include "game/Data/Shop/LimitedInGameStepsShopData.h"
#include "game/Data/Shop/ShopConfig.h"
#include "game/Data/Shop/StoreProductsConfig.h"
#include "game/Progress/Economy/Shop/ShopEvents.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void ShopInstaller::InstallShop(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<ShopModuleState, ShopModule>(builder);
        builder.Register<StoreService>(engine::Lifespan::Singleton).AsSelf();
    });
}

void ShopInstaller::RegisterShopTypes(FeatureTypes& types) {
    types.Message<BuyForRealEvent>();
    types.Message<OpenShopItemByKeyEvent>();
    types.Message<ItemPurchasedEvent>();
    // Record takes one concrete type at a time, so each item class has a row of its own;
    // registering an interface such as IShopData would not cover them.
    types.Record<FreeShopData>();
    types.Record<ByAdShopData>();
    types.Record<ByInGameShopData>();
    types.Record<LimitedInGameStepsShopData>();
    types.Record<ByRealShopData>();
    types.Record<FreeAdShopData>();
    types.Record<FreeThenPayShopData>();
    types.Record<ShopConfig>();
    types.Record<StoreProductsConfig>();
}

}  // namespace game
