#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/Utils/Event.h"

namespace game {

class BundleOfferBase;

// A module of bundle offers as the hub shows them: which offers may show now, how long a running one
// has left, and which ones stop.
class IBundleOffersProvider {
public:
    virtual ~IBundleOffersProvider() = default;

    // The order of the providers, lowest first.
    virtual std::int32_t Priority() const = 0;
    // An offer stopped or ended.
    virtual Event<const BundleOfferBase&>& OnBundleRemoved() = 0;
    // The offers that may show now, in their order. The list is reused by the next call.
    virtual const std::vector<const BundleOfferBase*>& GetActiveBundleOffers(
        bool includeAlreadyShownBundles) = 0;
    // Some offer may pop up now.
    virtual bool HasBundleOffersToShow() = 0;
    // True with the running offer's time left while some is left.
    virtual bool TryGetTimeLeft(const BundleOfferBase& offer, engine::TimeSpan& timeLeft) = 0;
    virtual bool CanShow(const BundleOfferBase& offer, bool includeAlreadyShownBundles) = 0;
    // The offer's window has just opened.
    virtual void MarkBundleOfferSeen(const BundleOfferBase& offer) = 0;
};

}  // namespace game
