#pragma once

#include <string_view>

#include "game/Core/App/Meta/States/StateBase.h"

namespace game {

// The pacing of the no-ads offer before rewarded ads.
class AdvertisementModuleState : public StateBase {
public:
    static constexpr std::string_view TypeName = "Core.Advertisement.AdvertisementModuleState";

    // Weighted ad attempts since the offer was last shown.
    float TrackedAdsWatchCount = 0;
    // The offer has been shown since the last daily reset.
    bool NoAdsBuyWindowShown = false;
    bool HasEverShownNoAdsBuyWindow = false;

    template <class V>
    void Visit(V& v) {
        v("TrackedAdsWatchCount", TrackedAdsWatchCount);
        v("NoAdsBuyWindowShown", NoAdsBuyWindowShown);
        v("HasEverShownNoAdsBuyWindow", HasEverShownNoAdsBuyWindow);
    }
};

}  // namespace game
