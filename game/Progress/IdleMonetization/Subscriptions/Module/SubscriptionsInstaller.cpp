/*
 * Registers the subscriptions module with its saved state, the migration of the old record and the
 * record types, each through its own entry point. Installing the module also hooks a data check
 * into the container build. The check takes two passes: definitions first fill a map by type, then
 * products are looked up in it. It stops at the first broken entry by throwing.
 */
#include "game/Progress/IdleMonetization/Subscriptions/Module/SubscriptionsInstaller.h"

#include <map>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/Products/SubscriptionProductBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Data/SubscriptionBase.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/IdleSubscriptionsModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Module/SubscriptionsStateMigration.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {
namespace {

// Gives the table name that starts a product's error text. The default branch takes the remaining
// types, None included, because Validate calls this before it tests for None.
std::string TableOf(const SubscriptionProductBase& product) {
    switch (product.SubscriptionType()) {
        case SubscriptionType::NoAds:
            return std::string(NoAdsSubscriptionProduct::TypeName);
        case SubscriptionType::SpeedyPass:
            return std::string(SpeedyPassProduct::TypeName);
        default:
            return std::string(ResourceSubscriptionProduct::TypeName);
    }
}

}  // namespace

void SubscriptionsInstaller::InstallSubscriptions(const FeatureRows& rows) {
    // The lambda only registers; Validate runs later, from the build callback, since it needs the
    // container to resolve the definitions.
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<IdleSubscriptionsModuleState,
                                                                 IdleSubscriptionsModule>(builder);
        // Broken subscription data fails the start, named, rather than the first purchase.
        builder.RegisterBuildCallback(
            [](engine::Container& c) { Validate(c.Resolve<IDefinitionsProvider>()); });
    });
}

void SubscriptionsInstaller::InstallSubscriptionsMigration(const FeatureRows& rows) {
    rows.Migrations([](engine::ContainerBuilder& builder) {
        builder.Register<SubscriptionsStateMigration>(engine::Lifespan::Singleton).AsSelfAndInterfaces();
    });
}

void SubscriptionsInstaller::RegisterSubscriptionsTypes(FeatureTypes& types) {
    types.Record<NoAdsSubscription>();
    types.Record<SpeedyPass>();
    types.Record<ResourceSubscription>();
    types.Record<NoAdsSubscriptionProduct>();
    types.Record<SpeedyPassProduct>();
    types.Record<ResourceSubscriptionProduct>();
}

void SubscriptionsInstaller::Validate(IDefinitionsProvider& definitions) {
    // Borrowed pointers, kept so that a duplicate can name the definition that came first.
    std::map<SubscriptionType, const SubscriptionBase*> byType;
    for (const SubscriptionBase* config : definitions.GetAllOf<SubscriptionBase>()) {
        const SubscriptionType type = config->SubscriptionType();
        if (type == SubscriptionType::None) {
            throw engine::InvalidOperationException("Subscriptions: " + config->Id() +
                                                    ": subscriptionType is None");
        }
        // emplace leaves an existing entry alone, so on a duplicate found is the earlier
        // definition. With A and then B both of SpeedyPass, B is not added and the message names B
        // as already defined by A.
        auto [found, added] = byType.emplace(type, config);
        if (!added) {
            throw engine::InvalidOperationException("Subscriptions: " + config->Id() + ": SubscriptionType " +
                                                    std::string(engine::EnumName(type)) +
                                                    " is already defined by " + found->second->Id());
        }
    }
    // Needs the full map, hence the second loop. Several products may share a type, and a
    // definition without a product passes.
    for (const SubscriptionProductBase* product : definitions.GetAllOf<SubscriptionProductBase>()) {
        const std::string where = TableOf(*product) + ": " + product->Id();
        const SubscriptionType type = product->SubscriptionType();
        // None is not in the map, so the lookup below would reject it too, but with a less exact
        // message.
        if (type == SubscriptionType::None)
            throw engine::InvalidOperationException(where + ": subscriptionType is None");
        if (!byType.contains(type)) {
            throw engine::InvalidOperationException(
                where + ": SubscriptionType " + std::string(engine::EnumName(type)) + " has no definition");
        }
        // Other types may leave the rewards empty.
        if (type == SubscriptionType::NoAds && product->FirstPurchaseRewards.empty())
            throw engine::InvalidOperationException(where + ": FirstPurchaseRewards is empty");
    }
}

}  // namespace game
