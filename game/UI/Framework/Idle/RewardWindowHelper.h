#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Rewards/AppliedRewardData.h"

namespace game {

class CollectableSetConfig;
class CollectablesModule;
class IdleChestHelper;
class UiWindowsManager;

// Shows the player what a claim has just granted: which reward window opens for which reward, in
// which order, how chests open on screen and how rewards are grouped. It grants nothing. In one call
// the first window fades in and the last fades out, so the dimmed screen stays up in between. Windows
// open strictly one after another, each awaited until the player closes it; cancelling the token ends
// the wait with OperationCanceledException and opens nothing more, and an error of a window fails the
// task. One per scene scope, without state of its own.
class RewardWindowHelper {
public:
    using Dependencies = engine::TypeList<UiWindowsManager&, IdleChestHelper&, CollectablesModule&>;
    RewardWindowHelper(UiWindowsManager& uiWindowsManager, IdleChestHelper& idleChestHelper,
                       CollectablesModule& collectablesModule);

    // One window per reward (a chest as a chest, or its contents with `unpack`), or with
    // `allRewardsTogether` one summary grid followed by the chests and the cosmetics.
    engine::Task<void> DisplayRewards(std::vector<AppliedRewardData> data, engine::CancellationToken token,
                                      bool unpack = false, bool allRewardsTogether = false);
    // Plain rewards of one stackable resource summed into the first one's place; chests and unique
    // items stay one entry each.
    static std::vector<AppliedRewardData> CollapseRewards(
        const std::vector<AppliedRewardData>& claimedRewards);
    // The roulette has unlocked the last `collectablesCount` collectables of the set: each one's window,
    // then the other rewards together.
    engine::Task<void> DisplayLimitedEventRouletteRewards(const CollectableSetConfig& collectable,
                                                          int collectablesCount,
                                                          std::vector<AppliedRewardData> rewards,
                                                          engine::CancellationToken token);
    engine::Task<void> DisplayCollectable(const CollectableSetConfig& collectable, bool fadeIn, bool fadeOut,
                                          int collectableIndex, engine::CancellationToken token);

    engine::Task<void> DisplayAllRewardsTogether(const std::vector<AppliedRewardData>& data,
                                                 engine::CancellationToken token, bool unpack, bool fadeIn,
                                                 bool fadeOut);
    // The window of the reward's definition class; nothing for a chest that opens at once.
    engine::Task<void> DisplayReward(const ResourceData& data, bool fadeIn, bool fadeOut,
                                     engine::CancellationToken token);
    engine::Task<void> DisplayChest(const AppliedRewardData& rewardData, bool fadeIn, bool fadeOut,
                                    engine::CancellationToken token);
    engine::Task<void> HandleChestContent(const AppliedRewardData& rewardData, bool showOneByOne, bool fadeIn,
                                          bool fadeOut, engine::CancellationToken token);
    engine::Task<void> DisplayChestContents(const AppliedRewardData& rewardData, bool fadeIn, bool fadeOut,
                                            engine::CancellationToken token);
    engine::Task<void> DisplayAllRewards(std::vector<ResourceData> rewards, bool fadeIn, bool fadeOut,
                                         engine::CancellationToken token);

private:
    // Opens TW with `data` (applied also to a window on screen), starts its show and awaits its closing.
    template <class TW, class TD>
    engine::Task<void> ShowAndAwait(TD data, engine::CancellationToken token);

    UiWindowsManager& _uiWindowsManager;
    IdleChestHelper& _idleChestHelper;
    CollectablesModule& _collectablesModule;
};

}  // namespace game
