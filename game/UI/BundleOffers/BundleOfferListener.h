#pragma once

#include <functional>
#include <utility>

#include "game/UI/BundleOffers/IBundleOfferListener.h"

namespace game {

// The base of a listener of offers of kind TBundle: the watched offer and the callback that marks it
// ready to show, called once.
template <class TBundle>
class BundleOfferListener : public IBundleOfferListener {
public:
    BundleOfferListener(const TBundle& bundle, std::function<void()> onReady)
        : _bundle(bundle), _onReady(std::move(onReady)) {}

    const TBundle& Bundle() const { return _bundle; }
    bool IsReady() const { return _isReady; }

    void Update() override {}
    // The first call marks the offer ready; later ones do nothing.
    void MarkAsReadyToShow() {
        if (_isReady) return;
        if (_onReady) _onReady();
        _isReady = true;
    }

private:
    const TBundle& _bundle;
    std::function<void()> _onReady;
    bool _isReady = false;
};

}  // namespace game
