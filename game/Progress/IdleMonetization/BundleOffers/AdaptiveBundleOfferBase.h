#pragma once

#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"

namespace game {

// An offer that comes back after a cooldown from its last start, once its listener marks it ready.
class AdaptiveBundleOfferBase : public BundleOfferBase {
public:
    SerializedTime _cooldown;

    engine::TimeSpan Cooldown() const { return _cooldown.ToTimeSpan(); }

    template <class V>
    void Visit(V& v) {
        BundleOfferBase::Visit(v);
        v("_cooldown", _cooldown);
    }
};

// The adaptive offers that the meta scene's listener creator watches.
class IMetaBundleOffer : public virtual IBundleOffer {};

}  // namespace game
