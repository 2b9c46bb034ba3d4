#pragma once

#include <cstdint>

namespace game {

// The quick-ad side of the run record: whether an offer is on screen and how many were shown. The HUD offer
// sets and clears it; the run's offer service reads it so that an offer never replaces one on screen.
struct QuickAdBattleRunData {
    bool IsAdShowing = false;
    // Offers shown in this run ("AdNumber" of the quick-ad analytics).
    std::int32_t Count = 0;
};

}  // namespace game
