/*
 * Decides which adaptive offers have a live listener and drives those listeners. The constructor
 * picks and orders the offers, then subscribes to the module; ticks and both module events go
 * through TryAddOrRemoveListeners, which weighs the active count against the cap. Listeners report
 * back by a callback that marks the offer ready in the module. The module, config and factory are
 * held by reference and must outlive this object.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/ComponentType.h"
#include "game/Progress/Economy/Shop/StoreService.h"
#include "game/Progress/IdleMonetization/BundleOffers/AdaptiveBundleOfferBase.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOffersModule.h"
#include "game/Progress/IdleMonetization/BundleOffers/GlobalBundleOffersConfig.h"
#include "game/UI/BundleOffers/BundleOfferListenerFactory.h"
#include "game/UI/BundleOffers/IBundleOfferListener.h"
#include "game/Utils/Event.h"

namespace game {

// Keeps one listener per adaptive offer of kind TBundleOffer whose cooldown is over, while fewer
// adaptive offers run than the cap allows; a listener that marks its offer ready lets it show again in
// this session. Reaching the cap drops every listener; an offer that shows drops its own. Main thread.
template <class TBundleOffer>
class BaseBundleOfferListenerCreator {
public:
    // Throws InvalidOperationException for an adaptive offer of another kind that no other creator can
    // take (it extends no offer interface of its own).
    BaseBundleOfferListenerCreator(BundleOffersModule& module, const GlobalBundleOffersConfig& config,
                                   BundleOfferListenerFactory& factory, StoreService* store)
        : _module(module), _config(config), _factory(factory), _store(store) {
        std::vector<const BundleOfferBase*> offers;
        for (const DefinitionRef<BundleOfferBase>& ref : config._bundleOffers)
            if (const BundleOfferBase* offer = ref.TryGet()) offers.push_back(offer);
        // Lower priority values come first and equal ones keep their config order: 2, 1, 2 becomes
        // 1, first 2, second 2. Listeners are created in this order.
        std::stable_sort(offers.begin(), offers.end(),
                         [](const BundleOfferBase* a, const BundleOfferBase* b) {
                             return a->BundlePriority() < b->BundlePriority();
                         });
        for (const BundleOfferBase* offer : offers) {
            const auto* adaptive = dynamic_cast<const AdaptiveBundleOfferBase*>(offer);
            if (!adaptive) continue;
            // Meta and variable offers that are not of this kind are skipped silently, being left
            // to another creator.
            if (dynamic_cast<const TBundleOffer*>(offer)) {
                _bundles.push_back(adaptive);
            } else if (!dynamic_cast<const IMetaBundleOffer*>(offer) &&
                       !dynamic_cast<const IVariableBundle*>(offer)) {
                throw engine::InvalidOperationException(
                    "Class " + engine::DemangledTypeName(typeid(*offer)) +
                    " doesn't implement any suitable interface that would extend IBundleOffer");
            }
        }
        // Subscribed after the loop that can throw, so a failed construction leaves no handler
        // pointing at this object.
        _showed = _module.OnAdaptiveBundleShowed().Subscribe(
            [this](const BundleOfferBase& offer) { OnShowedBundle(offer); });
        _removed = _module.OnBundleRemoved().Subscribe(
            [this](const BundleOfferBase& offer) { OnRemovedBundle(offer); });
        // This first fill does not wait for the store; only ticks do.
        TryAddOrRemoveListeners();
    }
    virtual ~BaseBundleOfferListenerCreator() { RemoveListeners(); }
    // Not copyable: the event handlers capture this object, and it is the sole owner of its
    // listeners.
    BaseBundleOfferListenerCreator(const BaseBundleOfferListenerCreator&) = delete;
    BaseBundleOfferListenerCreator& operator=(const BaseBundleOfferListenerCreator&) = delete;

    // Nothing while the store is not ready.
    void TickListeners() {
        // A null store counts as not ready, so ticks then do nothing.
        if (!_store || !_store->IsInitialized()) return;
        TryAddOrRemoveListeners();
        UpdateListeners();
    }
    // Ends the listeners and the event handlers. Ticking has to stop as well, since TickListeners
    // would fill the map again.
    void DisposeListeners() {
        RemoveListeners();
        _showed.Dispose();
        _removed.Dispose();
    }

    void OnShowedBundle(const BundleOfferBase& offer) {
        // The offer may have no listener here, for example when it is of another kind; then only
        // the check below runs.
        if (auto found = _activeListeners.find(offer.Id()); found != _activeListeners.end()) {
            found->second->Dispose();
            _activeListeners.erase(found);
        }
        TryAddOrRemoveListeners();
    }
    // A removed offer may bring the active count back under the cap, so listeners can be created
    // again.
    void OnRemovedBundle(const BundleOfferBase&) { TryAddOrRemoveListeners(); }

    const std::vector<const AdaptiveBundleOfferBase*>& Bundles() const { return _bundles; }
    bool HasListener(const std::string& id) const { return _activeListeners.contains(id); }
    std::size_t ListenerCount() const { return _activeListeners.size(); }

private:
    void TryAddOrRemoveListeners() {
        // The cap gates listeners but does not limit their number: with a cap of 2 and one active
        // offer, five eligible offers get five listeners; with two active, all are dropped.
        if (_module.GetActiveAdaptiveBundleOffersCount() >= _config.MaxAdaptiveOffersCount()) {
            RemoveListeners();
            return;
        }
        for (const AdaptiveBundleOfferBase* offer : _bundles) {
            const std::string& id = offer->Id();
            // An existing listener is kept, not rebuilt, so whatever it has gathered survives
            // repeated ticks.
            if (_activeListeners.contains(id) || !_module.IsCooldownComplete(*offer)) continue;
            BundleOffersModule* module = &_module;
            // The callback holds the module pointer and a copy of the id, not this object, so it
            // depends only on the module staying alive.
            std::unique_ptr<IBundleOfferListener> listener =
                _factory.Create(*offer, [module, id] { module->AddReadyToShowAdaptiveBundle(id); });
            _activeListeners.emplace(id, std::move(listener));
            // Clears the session mark as soon as the listener exists, not when the offer becomes
            // ready.
            _module.RemoveShowedDuringThisSession(id);
        }
    }
    void UpdateListeners() {
        // The map must not change during this loop, so an Update must not lead straight to
        // OnShowedBundle, which erases entries.
        for (auto& [id, listener] : _activeListeners) listener->Update();
    }
    void RemoveListeners() {
        // Clearing alone would destroy the listeners without calling Dispose.
        for (auto& [id, listener] : _activeListeners) listener->Dispose();
        _activeListeners.clear();
    }

    BundleOffersModule& _module;
    const GlobalBundleOffersConfig& _config;
    BundleOfferListenerFactory& _factory;
    // Keyed by offer id, so an offer has at most one listener; updates run in id order, not by
    // priority.
    std::map<std::string, std::unique_ptr<IBundleOfferListener>> _activeListeners;
    // Fixed after construction; the pointers are not owned.
    std::vector<const AdaptiveBundleOfferBase*> _bundles;
    StoreService* _store = nullptr;
    Event<const BundleOfferBase&>::Subscription _showed;
    Event<const BundleOfferBase&>::Subscription _removed;
};

}  // namespace game
