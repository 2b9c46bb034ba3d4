/*
 * Turns granted rewards into a two-stage signal: the claim completes at once and carries a second
 * completion, which ends when the reward windows do. With no helper or no rewards the second one
 * is already set.
 */
#include "game/Meta/LinearOffers/UI/LinearOfferClaimSource.h"

#include <exception>

#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

void LinearOfferClaimSource::Complete(RewardWindowHelper* rewardWindows,
                                      std::vector<AppliedRewardData> rewards,
                                      engine::CancellationToken token) {
    RewardsShown shown;
    if (rewardWindows && !rewards.empty()) {
        ShowRewards(*rewardWindows, std::move(rewards), std::move(token), shown).Forget();
    } else {
        shown.TrySetResult();
    }
    _claimed.TrySetResult(shown);
}

engine::Task<void> LinearOfferClaimSource::ShowRewards(RewardWindowHelper& rewardWindows,
                                                       std::vector<AppliedRewardData> rewards,
                                                       engine::CancellationToken token, RewardsShown shown) {
    try {
        co_await rewardWindows.DisplayRewards(std::move(rewards), token, false, false);
    } catch (...) {
        // Complete does not await this task, so a failure or cancellation is handed to whoever
        // waits on `shown` instead of being lost.
        shown.TrySetException(std::current_exception());
        co_return;
    }
    shown.TrySetResult();
}

}  // namespace game
