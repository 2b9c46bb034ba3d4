#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/BattlePass/BattlePassConfig.h"
#include "game/Meta/BattlePass/BattlePassLevelRewardData.h"
#include "game/Utils/Event.h"

namespace game {

// One level as the pass screens show it: its step and its claim record.
using BattlePassStepItem = std::pair<const IBattlePassStep*, BattlePassLevelRewardData*>;

// What a pass screen needs of any pass.
class IBattlePassModule {
public:
    virtual ~IBattlePassModule() = default;
    virtual const game::BattlePassConfig& BattlePassConfig() const = 0;
    virtual const std::string& Id() const = 0;
    // Free always; a paid track when bought. Throws ArgumentOutOfRangeException for no track.
    virtual bool IsPurchased(BattlePassType type) = 0;
    // The applied rewards; none when the level cannot be claimed on that track.
    virtual std::optional<std::vector<AppliedRewardData>> Claim(std::int32_t level, BattlePassType type) = 0;
    // The first locked level in step order; -1 when every level is open.
    virtual std::int32_t GetFirstLockedLevel() = 0;
    // Every level in step order. The list is the pass's own, refilled by every call.
    virtual const std::vector<BattlePassStepItem>& GetActiveSteps() = 0;
    // The count of leading open entries of `items`, minus one.
    virtual std::int32_t GetIndexOfLastOpenedLevel(const std::vector<BattlePassStepItem>& items) = 0;
    virtual bool IsAnyPassPurchased() = 0;
    virtual Event<>& OnBattlePassPurchased() = 0;
    virtual Event<>& OnStateUpdate() = 0;
    // Claims every claimable level of one track in one grant; none when nothing is claimable.
    virtual std::optional<std::vector<AppliedRewardData>> ClaimAll(BattlePassType type) = 0;
};

}  // namespace game
