#pragma once

namespace game {

// The no-ads entitlement.
class INoAdsProvider {
public:
    virtual ~INoAdsProvider() = default;
    // True while the no-ads subscription is active.
    virtual bool NoAds() const = 0;
};

}  // namespace game
