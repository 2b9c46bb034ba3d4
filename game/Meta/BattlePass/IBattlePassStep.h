#pragma once

#include <cstdint>

#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Meta/BattlePass/BattlePassType.h"

namespace game {

// One configured level of a pass: its key and the reward of each track.
class IBattlePassStep {
public:
    virtual ~IBattlePassStep() = default;
    virtual std::int32_t Level() const = 0;
    virtual const RewardWrapper& Free() const = 0;
    virtual const RewardWrapper& BattlePass() const = 0;
    virtual const RewardWrapper& SuperBattlePass() const = 0;
    // Throws ArgumentOutOfRangeException for a value that is no track.
    const RewardWrapper& GetReward(BattlePassType type) const {
        ThrowIfNotATrack(type);
        switch (type) {
            case BattlePassType::Free:
                return Free();
            case BattlePassType::BattlePass:
                return BattlePass();
            case BattlePassType::SuperBattlePass:
                return SuperBattlePass();
        }
        return Free();
    }
};

}  // namespace game
