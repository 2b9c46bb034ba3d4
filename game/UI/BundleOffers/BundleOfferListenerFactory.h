#pragma once

#include <functional>
#include <memory>

#include "engine/di/TypeList.h"
#include "game/UI/BundleOffers/IBundleOfferListener.h"

namespace engine {
class Container;
}

namespace game {

class AdaptiveBundleOfferBase;

// Makes the listener of an adaptive offer. No adaptive offer kind has a listener yet: every request
// throws ArgumentOutOfRangeException for the argument "bundle".
class BundleOfferListenerFactory {
public:
    using Dependencies = engine::TypeList<engine::Container&>;

    explicit BundleOfferListenerFactory(engine::Container& resolver) : _resolver(resolver) {}
    virtual ~BundleOfferListenerFactory() = default;

    // `onReady` marks the offer ready to show.
    virtual std::unique_ptr<IBundleOfferListener> Create(const AdaptiveBundleOfferBase& bundle,
                                                         std::function<void()> onReady);

protected:
    engine::Container& Resolver() const { return _resolver; }

private:
    engine::Container& _resolver;
};

}  // namespace game
