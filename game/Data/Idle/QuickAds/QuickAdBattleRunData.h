#pragma once

namespace game {

// The quick-ad side of the run record: whether an offer is on screen. The HUD offer sets and clears it;
// the run's offer service reads it so that an offer never replaces one on screen.
struct QuickAdBattleRunData {
    bool IsAdShowing = false;
};

}  // namespace game
