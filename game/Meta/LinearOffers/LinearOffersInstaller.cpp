/*
 * Joins the linear offers to the game in two separate steps: one registers the module with its
 * saved state, the other the record types its definitions are made of. The first step also hangs
 * Validate on the container's build callback, so a broken schedule or offer raises an exception
 * there and not when a player reaches it. Validate only reads definitions and stops at the first
 * problem.
 */
#include "game/Meta/LinearOffers/LinearOffersInstaller.h"

#include <set>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/Definitions/DefinitionTypeOf.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Meta/Modules/MetaModuleRegistration.h"
#include "game/Data/Shop/ByAdShopData.h"
#include "game/Data/Shop/ByRealShopData.h"
#include "game/Data/Shop/FreeShopData.h"
#include "game/Meta/LinearOffers/LinearOfferConfig.h"
#include "game/Meta/LinearOffers/LinearOffersModule.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Utils/Installation/FeatureRows.h"
#include "game/Utils/Installation/FeatureTypes.h"

namespace game {

void LinearOffersInstaller::InstallLinearOffers(const FeatureRows& rows) {
    rows.MetaModules([](engine::ContainerBuilder& builder) {
        MetaModuleRegistration::RegisterWithDefaultStateProvider<LinearOffersState, LinearOffersModule>(
            builder);
        // The check needs a definitions provider, which can only be resolved from a container,
        // hence the callback and not a direct call.
        builder.RegisterBuildCallback(
            [](engine::Container& c) { Validate(c.Resolve<IDefinitionsProvider>()); });
    });
}

void LinearOffersInstaller::RegisterLinearOffersTypes(FeatureTypes& types) {
    types.Record<LinearOfferConfig>();
    types.Record<LinearOffersGlobalConfig>();
    // Registered here because LinearOffersModule reads a mini event's LinearOffer and
    // AdLinearOffer when it restarts them.
    types.Record<MiniEventConfig>();
}

void LinearOffersInstaller::Validate(IDefinitionsProvider& definitions) {
    for (const LinearOffersGlobalConfig* config : definitions.GetAllOf<LinearOffersGlobalConfig>()) {
        // Made anew for each schedule, so an id may recur in another schedule but not within one.
        // Progress is stored by id, and GetTimeLeft takes the first entry with a matching id, so a
        // repeated entry would share the first one's progress and Duration.
        std::set<std::string> ids;
        for (const ScheduledLinearOffer& entry : config->Offers()) {
            if (!entry.Config.IsSet()) continue;
            if (!ids.insert(entry.Config.Id()).second)
                throw engine::InvalidOperationException(std::string(LinearOffersGlobalConfig::TypeName) +
                                                        ": " + entry.Config.Id() +
                                                        ": offers: Config ids cannot repeat");
        }
    }
    for (const LinearOfferConfig* offer : definitions.GetAllOf<LinearOfferConfig>()) {
        const std::string where = std::string(LinearOfferConfig::TypeName) + ": " + offer->Id() + ": Items: ";
        for (const DefinitionRef<BaseShopData>& ref : offer->Items) {
            const BaseShopData* item = nullptr;
            try {
                item = ref.Get();
            } catch (const engine::Exception& error) {
                // Rethrown with the offer's id in front, so that the message tells which offer
                // holds the bad reference.
                throw engine::InvalidOperationException(where + error.what());
            }
            // A null item fails all three casts too, so it ends in the same exception, worded as
            // an empty entry.
            if (!dynamic_cast<const FreeShopData*>(item) && !dynamic_cast<const ByAdShopData*>(item) &&
                !dynamic_cast<const ByRealShopData*>(item))
                throw engine::InvalidOperationException(where +
                                                        (item ? item->Id() : std::string("an empty entry")) +
                                                        " is neither free, nor paid with ads or real money");
        }
    }
}

}  // namespace game
