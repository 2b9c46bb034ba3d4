/*
 * Puts the timed offer module and its saved state into the meta container and registers the chain
 * record type, so that chains can be loaded as definitions. A callback on the container's build
 * then passes the definitions provider to Validate, which walks every chain. The first broken
 * chain stops the walk with an exception, so later ones are not reported in the same start.
 */
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesInstaller.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealPurchasesModule.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealShopData.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void TimedRealPurchasesInstaller::InstallTimedRealPurchases(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<TimedRealPurchasesState,
                                                                 TimedRealPurchasesModule>(builder);
        // A broken chain fails the start, named, rather than the screen that shows it.
        builder.RegisterBuildCallback(
            [](engine::Container& c) { Validate(c.Resolve<IDefinitionsProvider>()); });
    });
}

void TimedRealPurchasesInstaller::RegisterTimedRealPurchasesTypes(FeatureTypes& types) {
    types.Record<TimedRealShopData>();
}

void TimedRealPurchasesInstaller::Validate(IDefinitionsProvider& definitions) {
    for (const TimedRealShopData* chain : definitions.GetAllOf<TimedRealShopData>()) {
        const std::string where = std::string(TimedRealShopData::TypeName) + ": " + chain->Id();
        if (chain->shopDataStates.empty())
            throw engine::InvalidOperationException(where + ": shopDataStates is empty");
        // The first pass does two jobs: it proves that every step has a product, and it finds out
        // whether the chain sells a no-ads subscription at all. The second pass dereferences the
        // products without a null check and relies on this.
        bool anyNoAds = false;
        for (const TimedShopDataState& step : chain->shopDataStates) {
            if (!step.ShopData.Get())
                throw engine::InvalidOperationException(where + ": a step has no ShopData");
            anyNoAds = anyNoAds || dynamic_cast<const NoAdsSubscriptionProduct*>(step.ShopData.Get());
        }
        // Chains without a no-ads product may mix products freely. With one, all steps must be of
        // that kind: for a no-ads step followed by another product, the second pass throws with
        // the id of the second.
        if (!anyNoAds) continue;
        for (const TimedShopDataState& step : chain->shopDataStates) {
            if (!dynamic_cast<const NoAdsSubscriptionProduct*>(step.ShopData.Get())) {
                throw engine::InvalidOperationException(
                    where + ": ShopData: " +
                    StringFormat::Format("Invalid Shop Data: {0}", {step.ShopData.Get()->Id()}));
            }
        }
    }
}

}  // namespace game
