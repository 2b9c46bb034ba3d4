#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/Core/App/Meta/States/StateBase.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Meta/BattlePass/BattlePassLevelRewardData.h"

namespace game {

// The saved part every battle pass shares: the claim record of each level by its key, whether the pass
// was set up, the tracks bought and the number of seasons so far. `UnclaimedRewards` keeps what was
// still claimable when the last season ended, so a restart before its rewards window still grants it.
class BattlePassState : public StateBase {
public:
    std::map<std::int32_t, BattlePassLevelRewardData> progress;
    bool isInitialized = false;
    bool isBattlePassPurchased = false;
    bool isSuperBattlePassPurchased = false;
    std::int32_t BpStartCount = 0;
    std::vector<RewardWrapper> UnclaimedRewards;

    template <class V>
    void Visit(V& v) {
        v("progress", progress);
        v("isInitialized", isInitialized);
        v("isBattlePassPurchased", isBattlePassPurchased);
        v("isSuperBattlePassPurchased", isSuperBattlePassPurchased);
        v("BpStartCount", BpStartCount);
        v("UnclaimedRewards", UnclaimedRewards);
    }
};

}  // namespace game
