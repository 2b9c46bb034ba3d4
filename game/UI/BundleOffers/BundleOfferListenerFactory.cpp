/*
 * Refuses each adaptive offer it is given by throwing with the offer's id in the message; the
 * ready callback is never invoked.
 */
#include "game/UI/BundleOffers/BundleOfferListenerFactory.h"

#include "engine/core/Exceptions.h"
#include "game/Progress/IdleMonetization/BundleOffers/AdaptiveBundleOfferBase.h"

namespace game {

std::unique_ptr<IBundleOfferListener> BundleOfferListenerFactory::Create(
    const AdaptiveBundleOfferBase& bundle, std::function<void()>) {
    throw engine::ArgumentOutOfRangeException("bundle: no listener is made for the offer " + bundle.Id());
}

}  // namespace game
