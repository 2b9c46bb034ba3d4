#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Locks/Lock.h"

namespace game {

class BundleOfferBase;

// Open once AdsCount rewarded ads have been watched in all.
class ByWatchedAdsLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByWatchedAdsLock";
    std::int32_t AdsCount = 0;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("AdsCount", AdsCount);
    }
};

// Open once the no-ads purchase pop-up has been shown.
class ByNoAdsBuyWindowShownLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByNoAdsBuyWindowShownLock";
};

// Open while the speedy pass is active.
class BySpeedyPassActive final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.BySpeedyPassActive";
};

// Open when some listed offer's bought state equals Purchased.
class ByPurchasedOfferIdLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByPurchasedOfferIdLock";
    std::vector<DefinitionRef<IDefinitionById>> OfferIds;
    bool Purchased = true;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("OfferIds", OfferIds);
        v("Purchased", Purchased);
    }
};

// Open once the bundle offer has been started (it has a first-seen time).
class ByBundleOfferShownLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByBundleOfferShownLock";
    DefinitionRef<BundleOfferBase> BundleOffer;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("BundleOffer", BundleOffer);
    }
};

// Carries data only: no test is defined, so evaluating it is a configuration error.
class ByBundleOfferLock final : public Lock {
public:
    static constexpr std::string_view TypeName = "Data.Locks.ByBundleOfferLock";
    DefinitionRef<BundleOfferBase> Offer;
    template <class V>
    void Visit(V& v) {
        Lock::Visit(v);
        v("Offer", Offer);
    }
};

}  // namespace game
