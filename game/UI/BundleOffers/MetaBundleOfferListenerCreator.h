/*
 * Ties the shared listener handling of its base class to the container's entry points for one
 * offer kind. The constructor gives the base its offers module, config, factory and store; after
 * that each tick steps the listeners and disposal releases them.
 */
#pragma once

#include "engine/core/IDisposable.h"
#include "engine/di/Container.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/UI/BundleOffers/BaseBundleOfferListenerCreator.h"

namespace game {

// The listener creator of the meta scene: the adaptive offers that show in the hub.
class MetaBundleOfferListenerCreator final : public BaseBundleOfferListenerCreator<IMetaBundleOffer>,
                                             public engine::IStartEntry,
                                             public engine::ITickEntry,
                                             public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry, engine::ITickEntry, engine::IDisposable>;
    using Dependencies = engine::TypeList<BundleOffersModule&, IDefinitionsProvider&,
                                          BundleOfferListenerFactory&, StoreService*, engine::Container&>;

    // The config is fetched while constructing, so the definitions must already be able to supply
    // GlobalBundleOffersConfig. The store is a pointer, unlike the references beside it, and is
    // passed on unchecked.
    MetaBundleOfferListenerCreator(BundleOffersModule& module, IDefinitionsProvider& definitions,
                                   BundleOfferListenerFactory& factory, StoreService* store,
                                   engine::Container&)
        : BaseBundleOfferListenerCreator(module, definitions.Get<GlobalBundleOffersConfig>(), factory,
                                         store) {}

    void Start() override {}
    void Tick() override { TickListeners(); }
    void Dispose() override { DisposeListeners(); }
};

}  // namespace game
