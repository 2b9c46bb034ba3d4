/*
 * Turns a list of applied rewards into a sequence of awaited windows. DisplayRewards either walks
 * the entries one by one or hands them to DisplayAllRewardsTogether; both end in DisplayReward,
 * DisplayAllRewards or DisplayChest, which open their windows through ShowAndAwait. The fade flags
 * travel down this chain, and levels that split one step into several windows narrow them, so that
 * an inner window does not fade out while others follow. CollapseRewards stands apart: it only
 * merges a list and shows nothing.
 */
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/IdleMetaChests/IdleChestHelper.h"
#include "game/Progress/Pets/Data/PetRandomSkinResourceChest.h"
#include "game/UI/Framework/Idle/MetaChests/AllRewardsWindow.h"
#include "game/UI/Framework/Idle/MetaChests/TapToOpenChestWindow.h"
#include "game/UI/Framework/Rewards/CollectableRewardWindow.h"
#include "game/UI/Framework/Rewards/CustomizationRewardWindow.h"
#include "game/UI/Framework/Rewards/PartRewardWindow.h"
#include "game/UI/Framework/Rewards/PetRewardWindow.h"
#include "game/UI/Framework/Rewards/PetSkinsChestRewardWindow.h"
#include "game/UI/Framework/Rewards/ResourceRewardWindow.h"

namespace game {

RewardWindowHelper::RewardWindowHelper(UiWindowsManager& uiWindowsManager, IdleChestHelper& idleChestHelper,
                                       CollectablesModule& collectablesModule)
    : _uiWindowsManager(uiWindowsManager),
      _idleChestHelper(idleChestHelper),
      _collectablesModule(collectablesModule) {}

// The template can be defined here, outside the header, because it is private and all its uses are
// in this file.
template <class TW, class TD>
engine::Task<void> RewardWindowHelper::ShowAndAwait(TD data, engine::CancellationToken token) {
    // When no window can be had, the task ends normally: this reward is skipped and the caller
    // goes on to the next one.
    TW* window = _uiWindowsManager.GetOrCreate<TW>({});
    if (!window) co_return;
    _uiWindowsManager.Show<TW, TD>(*window, std::move(data));
    // The show is started but not awaited; the wait below covers both the opening and the closing.
    window->Show().Forget();
    co_await window->WaitUntilShownAndClosed(token);
}

// The vector is taken by value so that the coroutine's frame owns it: the functions awaited below
// hold references into it across their suspensions.
engine::Task<void> RewardWindowHelper::DisplayRewards(std::vector<AppliedRewardData> data,
                                                      engine::CancellationToken token, bool unpack,
                                                      bool allRewardsTogether) {
    if (allRewardsTogether) {
        co_await DisplayAllRewardsTogether(data, token, unpack, true, true);
        co_return;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        // With three entries the flags (fadeIn, fadeOut) run (true, false), (false, false),
        // (false, true); a single entry gets both. A chest receives the same pair and splits it
        // among its own windows.
        const bool fadeIn = i == 0;
        const bool fadeOut = i + 1 == data.size();
        const AppliedRewardData& entry = data[i];
        if (entry.IsChest) {
            if (unpack) {
                co_await DisplayChestContents(entry, fadeIn, fadeOut, token);
            } else {
                co_await DisplayChest(entry, fadeIn, fadeOut, token);
            }
        } else {
            co_await DisplayReward(entry.SingleReward, fadeIn, fadeOut, token);
        }
    }
}

// The order of first appearance is kept. Plain entries of 10 A, a chest and 5 A come out as 15 A
// and the chest.
std::vector<AppliedRewardData> RewardWindowHelper::CollapseRewards(
    const std::vector<AppliedRewardData>& claimedRewards) {
    std::vector<AppliedRewardData> result;
    result.reserve(claimedRewards.size());
    for (const AppliedRewardData& entry : claimedRewards) {
        // An entry with inventory data is a particular item, so it is copied as it is and never
        // serves as a merge target either.
        if (entry.IsChest || entry.SingleReward.inventoryData) {
            result.push_back(entry);
            continue;
        }
        AppliedRewardData* match = nullptr;
        for (AppliedRewardData& kept : result) {
            // Resources are compared by pointer. The result holds at most one plain entry per
            // resource, so the first match is the only one and the search can stop.
            if (!kept.IsChest && !kept.SingleReward.inventoryData &&
                kept.SingleReward.resource == entry.SingleReward.resource) {
                match = &kept;
                break;
            }
        }
        // The merged entry is built anew from the resource and the sum.
        if (match) {
            *match = AppliedRewardData(ResourceData(entry.SingleReward.resource,
                                                    match->SingleReward.count + entry.SingleReward.count));
        } else {
            result.push_back(entry);
        }
    }
    return result;
}

// The caller must keep `data` alive until the task ends, because `chests` stores pointers into it
// that are read after several awaits.
engine::Task<void> RewardWindowHelper::DisplayAllRewardsTogether(const std::vector<AppliedRewardData>& data,
                                                                 engine::CancellationToken token, bool unpack,
                                                                 bool fadeIn, bool fadeOut) {
    std::vector<ResourceData> rewards;
    std::vector<const AppliedRewardData*> chests;
    std::vector<ResourceData> cosmetics;
    // Unpacked, the contents of chests join the other rewards in one flat list, and `chests` and
    // `cosmetics` stay empty. Otherwise chests are counted in the grid and also remembered for
    // their own opening, while cosmetics are held back for windows of their own.
    if (unpack) {
        for (const AppliedRewardData& entry : data) {
            if (entry.IsChest) {
                rewards.insert(rewards.end(), entry.ChestContents.begin(), entry.ChestContents.end());
            } else {
                rewards.push_back(entry.SingleReward);
            }
        }
    } else {
        for (const AppliedRewardData& entry : data) {
            if (entry.IsChest) {
                chests.push_back(&entry);
                auto counted = std::find_if(
                    rewards.begin(), rewards.end(),
                    [&entry](const ResourceData& reward) { return reward.resource == entry.Chest; });
                // Chests of one kind share a single entry at the place of the first: three of them
                // set its count to 1, then 2, then 3. Each still gets its own opening later,
                // through `chests`.
                const std::int64_t count = counted == rewards.end() ? 1 : counted->count + 1;
                // A bare entry of the chest: no badge, item or icon of an earlier one.
                ResourceData chestEntry;
                chestEntry.resource = entry.Chest;
                chestEntry.count = count;
                if (counted == rewards.end()) {
                    rewards.push_back(std::move(chestEntry));
                } else {
                    *counted = std::move(chestEntry);
                }
            } else if (dynamic_cast<const CustomizationResourceData*>(entry.SingleReward.resource)) {
                cosmetics.push_back(entry.SingleReward);
            } else {
                rewards.push_back(entry.SingleReward);
            }
        }
    }
    // If chests are still to be opened after the summary, it must not fade out; the last chest
    // takes over that flag.
    const bool summaryFadeOut = fadeOut && (unpack || chests.empty());
    // A lone reward gets its own window instead of a grid of one. A lone chest entry still needs
    // the grid, since DisplayReward shows nothing for a chest with zero open time.
    if (rewards.size() == 1 && !dynamic_cast<const ChestResourceData*>(rewards.front().resource)) {
        co_await DisplayReward(rewards.front(), fadeIn, summaryFadeOut, token);
    } else if (!rewards.empty()) {
        co_await DisplayAllRewards(std::move(rewards), fadeIn, summaryFadeOut, token);
    }
    // These never fade in: each remembered chest has also put an entry in `rewards`, so a summary
    // step has come before them.
    for (std::size_t i = 0; i < chests.size(); ++i)
        co_await DisplayChest(*chests[i], false, fadeOut && i + 1 == chests.size(), token);
    for (const ResourceData& cosmetic : cosmetics) co_await DisplayReward(cosmetic, fadeIn, fadeOut, token);
}

// The window is chosen by the resource's dynamic type, tested from the top down, and the first
// match wins.
engine::Task<void> RewardWindowHelper::DisplayReward(const ResourceData& data, bool fadeIn, bool fadeOut,
                                                     engine::CancellationToken token) {
    const GameResourceBase* resource = data.resource;
    if (const auto* chest = dynamic_cast<const ChestResourceData*>(resource);
        chest && chest->OpenTime.Seconds() == 0)
        co_return;
    if (const auto* part = dynamic_cast<const PartDataConfig*>(resource)) {
        // The record stays null when the reward has no inventory data or its item is not a part;
        // the window then gets the part's definition alone.
        std::shared_ptr<IPartInventoryData> record =
            data.inventoryData ? std::dynamic_pointer_cast<IPartInventoryData>(data.inventoryData->ItemData)
                               : nullptr;
        co_await ShowAndAwait<PartRewardWindow>(
            PartRewardWindowData(fadeIn, fadeOut, std::move(record), part), token);
    } else if (const auto* pet = dynamic_cast<const PetConfig*>(resource)) {
        co_await ShowAndAwait<PetRewardWindow>(PetRewardWindowData(fadeIn, fadeOut, pet), token);
    } else if (dynamic_cast<const PetSkinResource*>(resource)) {
        // The skin is named by the reward's Id, not by the resource; a missing Id is passed as an
        // empty string.
        co_await ShowAndAwait<PetRewardWindow>(
            PetRewardWindowData(fadeIn, fadeOut, data.Id.value_or(std::string()), data.count), token);
    } else if (const auto* cosmetic = dynamic_cast<const CustomizationResourceData*>(resource)) {
        co_await ShowAndAwait<CustomizationRewardWindow>(
            CustomizationRewardWindowData(fadeIn, fadeOut, cosmetic->Type, data.Id.value_or(std::string())),
            token);
    } else {
        // Whatever matched no class above ends here, including a chest whose open time is not
        // zero.
        co_await ShowAndAwait<ResourceRewardWindow>(
            ResourceRewardWindowData(fadeIn, fadeOut, resource, data.count, data.isScaled), token);
    }
}

engine::Task<void> RewardWindowHelper::DisplayChest(const AppliedRewardData& rewardData, bool fadeIn,
                                                    bool fadeOut, engine::CancellationToken token) {
    // Tested before the general chest class, so a chest that matches both is treated as a skin
    // chest. A chest of neither class shows nothing.
    if (const auto* skinChest = dynamic_cast<const PetRandomSkinResourceChest*>(rewardData.Chest)) {
        co_await ShowAndAwait<PetSkinsChestRewardWindow>(
            PetSkinsChestRewardWindowData(fadeIn, fadeOut, skinChest->ChestVisualRarity), token);
        // Contents of a skin chest are always shown one by one, whatever the chest helper would
        // answer.
        co_await HandleChestContent(rewardData, true, true, fadeOut, token);
    } else if (const auto* chest = dynamic_cast<const ChestResourceData*>(rewardData.Chest)) {
        // Asked before the window opens, so the way the contents appear is settled before the
        // player taps.
        const bool oneByOne = _idleChestHelper.ShouldDisplayContentsSeparately();
        co_await ShowAndAwait<TapToOpenChestWindow>(
            TapToOpenChestData(fadeIn, _idleChestHelper.GetSimpleChestPrefab(chest->Type)), token);
        // The tap window gets no fade-out flag; closing the sequence is left to the contents.
        co_await HandleChestContent(rewardData, oneByOne, false, fadeOut, token);
    }
}

engine::Task<void> RewardWindowHelper::HandleChestContent(const AppliedRewardData& rewardData,
                                                          bool showOneByOne, bool fadeIn, bool fadeOut,
                                                          engine::CancellationToken token) {
    if (!showOneByOne) {
        co_await DisplayAllRewards(rewardData.ChestContents, fadeIn, fadeOut, token);
        co_return;
    }
    const std::size_t count = rewardData.ChestContents.size();
    // A single item ends the sequence itself. With three items, the three windows pass without a
    // fade-out and the grid that recaps them takes the flag.
    co_await DisplayChestContents(rewardData, fadeIn, fadeOut && count < 2, token);
    if (count > 1) co_await DisplayAllRewards(rewardData.ChestContents, fadeIn, fadeOut, token);
}

engine::Task<void> RewardWindowHelper::DisplayChestContents(const AppliedRewardData& rewardData, bool fadeIn,
                                                            bool fadeOut, engine::CancellationToken token) {
    const std::vector<ResourceData>& contents = rewardData.ChestContents;
    // Of three items the first may fade in, the third may fade out and the middle one does
    // neither. An empty chest opens no window.
    for (std::size_t j = 0; j < contents.size(); ++j)
        co_await DisplayReward(contents[j], fadeIn && j == 0, fadeOut && j + 1 == contents.size(), token);
}

engine::Task<void> RewardWindowHelper::DisplayAllRewards(std::vector<ResourceData> rewards, bool fadeIn,
                                                         bool fadeOut, engine::CancellationToken token) {
    co_await ShowAndAwait<AllRewardsWindow>(AllRewardsWindowData(fadeIn, fadeOut, std::move(rewards)), token);
}

// The set is handed to the window by address, so it must stay alive until the task ends.
engine::Task<void> RewardWindowHelper::DisplayCollectable(const CollectableSetConfig& collectable,
                                                          bool fadeIn, bool fadeOut, int collectableIndex,
                                                          engine::CancellationToken token) {
    co_await ShowAndAwait<CollectableRewardWindow>(
        CollectableRewardWindowData(fadeIn, fadeOut, &collectable, collectableIndex), token);
}

engine::Task<void> RewardWindowHelper::DisplayLimitedEventRouletteRewards(
    const CollectableSetConfig& collectable, int collectablesCount, std::vector<AppliedRewardData> rewards,
    engine::CancellationToken token) {
    if (collectablesCount >= 1) {
        // The module's level must already include the new unlocks. At level 5 with 2 unlocked,
        // first is 5 - 2 + 1 = 4, and the windows show 4 and 5.
        const int first = _collectablesModule.CollectablesSetLvl(collectable.Id()) - collectablesCount + 1;
        for (int i = 0; i < collectablesCount; ++i) {
            const bool last = i == collectablesCount - 1;
            // The last collectable fades out only when no other rewards follow it.
            co_await DisplayCollectable(collectable, i == 0, last && rewards.empty(), first + i, token);
        }
    }
    // The fade-in is used here only when no collectable window has opened the sequence. Chests
    // stay packed, so each is opened on screen.
    if (!rewards.empty())
        co_await DisplayAllRewardsTogether(rewards, token, false, collectablesCount == 0, true);
}

}  // namespace game
