#pragma once

#include "game/Meta/BattlePass/BattlePassType.h"
#include "game/Utils/Event.h"

namespace game {

// The saved claim record of one pass level: whether it is reached and which tracks were claimed.
struct BattlePassLevelRewardData {
    bool isLevelUnlocked = false;
    bool freeClaimed = false;
    bool battlePassClaimed = false;
    bool superBattlePassClaimed = false;
    // Raised when a track is marked claimed; not saved, and not copied with the record.
    Event<BattlePassType> Claimed;

    // Throws ArgumentOutOfRangeException for a value that is no track.
    bool IsClaimed(BattlePassType type) const {
        ThrowIfNotATrack(type);
        switch (type) {
            case BattlePassType::Free:
                return freeClaimed;
            case BattlePassType::BattlePass:
                return battlePassClaimed;
            case BattlePassType::SuperBattlePass:
                return superBattlePassClaimed;
        }
        return false;
    }
    void Claim(bool value, BattlePassType type) {
        ThrowIfNotATrack(type);
        switch (type) {
            case BattlePassType::Free:
                freeClaimed = value;
                break;
            case BattlePassType::BattlePass:
                battlePassClaimed = value;
                break;
            case BattlePassType::SuperBattlePass:
                superBattlePassClaimed = value;
                break;
        }
        if (value) Claimed.Invoke(type);
    }

    template <class V>
    void Visit(V& v) {
        v("isLevelUnlocked", isLevelUnlocked);
        v("freeClaimed", freeClaimed);
        v("battlePassClaimed", battlePassClaimed);
        v("superBattlePassClaimed", superBattlePassClaimed);
    }
};

}  // namespace game
