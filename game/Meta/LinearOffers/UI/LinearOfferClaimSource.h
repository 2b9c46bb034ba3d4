#pragma once

#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/CancellationToken.h"
#include "game/Data/Rewards/AppliedRewardData.h"

namespace game {

class RewardWindowHelper;

// The claim of one box on the belt: it completes once, when the box's item has been granted, with the
// completion of the reward windows that the claim opened (already complete when there were none).
class LinearOfferClaimSource {
public:
    using RewardsShown = engine::TaskCompletionSource<void>;

    // A new, unset claim; a wait on the previous one never ends by it.
    void Refresh() { _claimed = engine::TaskCompletionSource<RewardsShown>(); }
    bool IsClaimed() const { return _claimed.IsCompleted(); }
    // Ends with the rewards' completion once claimed; `token` ends the wait early.
    engine::Task<RewardsShown> Claimed(engine::CancellationToken token) const {
        return _claimed.Task(std::move(token));
    }

    // Opens the reward windows (cancelled with `token`) and completes the claim with their closing.
    void Complete(RewardWindowHelper* rewardWindows, std::vector<AppliedRewardData> rewards,
                  engine::CancellationToken token);

private:
    static engine::Task<void> ShowRewards(RewardWindowHelper& rewardWindows,
                                          std::vector<AppliedRewardData> rewards,
                                          engine::CancellationToken token, RewardsShown shown);

    engine::TaskCompletionSource<RewardsShown> _claimed;
};

}  // namespace game
