/*
 * Plays reward claims through RewardWindowHelper over a simulated UI and compares the windows that
 * appear, their order and their fades with an expected list. A display is a task that waits for
 * the shown window to close, so a test has to alternate between advancing the clock and closing
 * windows. Play does this for the table of claims: step the time, find the shown window, note it
 * as a short string, close it, repeat. The helper shares the fixture's chest helper and
 * collectables module, whose state a test sets before it starts a display. The remaining tests
 * cover merging, the roulette, cancellation and counts beyond 32 bits.
 */
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Guid.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Data/Idle/Parts/GlobalPartsConfig.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/IdleMetaChests/IdleChestHelper.h"
#include "game/UI/Framework/Idle/MetaChests/AllRewardsWindow.h"
#include "game/UI/Framework/Idle/MetaChests/TapToOpenChestWindow.h"
#include "game/UI/Framework/Rewards/CollectableRewardWindow.h"
#include "game/UI/Framework/Rewards/CustomizationRewardWindow.h"
#include "game/UI/Framework/Rewards/PartRewardWindow.h"
#include "game/UI/Framework/Rewards/PetRewardWindow.h"
#include "game/UI/Framework/Rewards/ResourceRewardWindow.h"
#include "tests/game/UI/Framework/Support/UiWorld.h"

using game::AppliedRewardData;
using game::ResourceData;

class RewardWindowHelperTests;

namespace reward_window_helper_tests {

// The records of one claim, made from the fixture's definitions.
struct Claim {
    std::string name;
    // A function rather than a ready vector, because the rewards point at resources that live in
    // the fixture; it is called with the running fixture just before the display starts.
    std::function<std::vector<AppliedRewardData>(RewardWindowHelperTests&)> rewards;
    bool unpack = false;
    bool allTogether = false;
    // Each window the player saw, in order: its kind, the count of a grid, "i" when it faded in and
    // "o" when it faded out.
    std::vector<std::string> windows;
    // Written to the chest helper's TotalOpenedChestCount before the claim plays. With 0 a timed
    // chest of three shows its items one by one; with 3 it goes from the tap window straight to
    // the summary.
    int chestsOpened = 0;
};

}  // namespace reward_window_helper_tests

class RewardWindowHelperTests : public ::testing::Test {
public:
    // The lambda captures this and registers partsConfig, which works because partsConfig is
    // declared above ui and is therefore constructed before it.
    RewardWindowHelperTests()
        : ui({}, [this](engine::ContainerBuilder& builder) { builder.RegisterInstance(partsConfig); }) {
        gems.SetAssetName("Gems_Res");
        chest.SetAssetName("CommonChest");
        // An open time is set on this chest alone; instantChest keeps the default, which is the
        // difference between the timed and the instant chest in the claims.
        chest.OpenTime = game::SerializedTime(3600);
        instantChest.SetAssetName("InstantChest");
        partDefinition.SetAssetName("Blaster_T1");
        avatar.SetAssetName("Avatar_Res");
        avatar.Type = game::CosmeticsType::Avatar;
        skinTokens.SetAssetName("SkinTokens_Res");
        // One rarity and one tier, exactly those that Part() uses. A test with a part of another
        // rarity or tier has to add its entry here.
        partsConfig.RarityVisualConfig._rarityVisuals = {{.Rarity = game::RarityType::Common}};
        partsConfig.TiersVisualConfig._tierVisuals = {{.Tier = game::PartTier::Tier1}};
        AddFading<game::ResourceRewardWindow>();
        AddFading<game::PartRewardWindow>();
        AddFading<game::PetRewardWindow>();
        AddFading<game::CustomizationRewardWindow>();
        AddFading<game::AllRewardsWindow>();
        AddFading<game::TapToOpenChestWindow>();
        AddFading<game::CollectableRewardWindow>();
        ui.AddTemplate("CommonChestPrefabSimple");
    }

    // The reward keeps the address of the resource, so pass a fixture member or something else
    // that outlives the display.
    AppliedRewardData Plain(const game::GameResourceBase& resource, std::int64_t count) {
        return AppliedRewardData(ResourceData(&resource, count));
    }
    // Each call makes a new record and a new Guid, so two results are different items although
    // they share one definition. The collapsing test depends on that.
    AppliedRewardData Part() {
        auto record = std::make_shared<game::PartInventoryData>(
            partDefinition.Id(), game::PartType::Weapon, game::PartTier::Tier1, 1, "",
            game::RarityType::Common, std::map<game::RarityType, std::string>{}, engine::DateTime());
        auto item = std::make_shared<game::UnStackableGameResourceItem>(engine::Guid::NewGuid(), record);
        return AppliedRewardData(ResourceData(&partDefinition, 1, true, item));
    }
    // Every chest reward refers to the one timed chest of the fixture; two chests in a claim can
    // differ only in their contents.
    AppliedRewardData Chest(std::vector<ResourceData> contents) {
        return AppliedRewardData(chest, std::move(contents));
    }
    AppliedRewardData Cosmetic() {
        return AppliedRewardData(ResourceData(&avatar, 1, false, nullptr, false, false, nullptr, "Avatar_7"));
    }

    // Runs the display, closing each window once its show has played, and returns what was seen.
    std::vector<std::string> Play(engine::Task<void>& display) {
        std::vector<std::string> seen;
        // The display cannot end before its windows are closed, so time and closing alternate.
        // Forty steps bound a display that never finishes; the longest claim has 11 windows. The
        // 1.5 seconds must outlast a show animation, since a window still playing it is not
        // counted as shown and the loop would stop early.
        for (int step = 0; step < 40 && !display.IsCompleted(); ++step) {
            ui.Seconds(1.5);
            if (!CloseShown(seen)) break;
        }
        // Gives the last hide time to finish, so that callers can check the task's result right
        // after Play returns.
        ui.Seconds(1);
        return seen;
    }

    game::CoinsResource coins;
    game::GameResource gems;
    game::ChestResourceData chest;
    game::ChestResourceData instantChest;
    game::BodyPartDataConfig partDefinition;
    game::CustomizationResourceData avatar;
    game::PetSkinResource skinTokens;
    game::GlobalPartsConfig partsConfig;
    // Declaration order matters from here on: ui needs partsConfig, chests needs ui, and helper
    // needs ui, chests and collectables. Destruction runs the other way, so helper goes first.
    ui_test_support::UiWorld ui;
    game::IdleChestHelper chests{ui.Templates()};
    game::CollectablesModule collectables;
    // Tests change the opened-chest count and the collectable level after this line and expect the
    // display to follow, so helper has to work on these very objects and not on copies.
    game::RewardWindowHelper helper{ui.Manager(), chests, collectables};

private:
    // Registers a bare template under the window's own type name. The canvas group is assigned by
    // hand, as there is no authored prefab to wire it to the window.
    template <class TW>
    void AddFading() {
        ui.AddTemplate(std::string(TW::TypeName), [](engine::SceneObject& root) {
            auto& group = root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<TW>()._canvasGroup = &group;
        });
    }

    // Returns false for a window that was never created, is inactive or is still playing its show,
    // so the caller can try the next kind. Otherwise it notes the window and closes it. A grid of
    // three that does not fade in but fades out becomes "All[3]:-o".
    template <class TW>
    bool CloseIfShown(const std::string& kind, std::vector<std::string>& seen) {
        TW* window = ui.Manager().Get<TW>();
        if (!window || !window->GetObject().ActiveInHierarchy() || !window->IsShown().Value()) return false;
        std::string entry = kind;
        // Resolved at compile time, so the other window types do not need a Rewards() member.
        if constexpr (std::is_same_v<TW, game::AllRewardsWindow>)
            entry += "[" + std::to_string(window->Rewards().size()) + "]";
        entry +=
            std::string(":") + (window->FadeInOnShow() ? "i" : "-") + (window->FadeOutOnHide() ? "o" : "-");
        seen.push_back(entry);
        if constexpr (std::is_same_v<TW, game::TapToOpenChestWindow>) {
            window->Close();
        } else {
            // Hiding is a task of its own; it is left to run while the caller advances the clock,
            // and the waiting display goes on after it.
            window->Hide().Forget();
        }
        return true;
    }

    // The || chain stops at the first window it closes, so a step adds at most one entry and the
    // list keeps the order in which the windows came up.
    bool CloseShown(std::vector<std::string>& seen) {
        return CloseIfShown<game::ResourceRewardWindow>("Resource", seen) ||
               CloseIfShown<game::PartRewardWindow>("Part", seen) ||
               CloseIfShown<game::PetRewardWindow>("Pet", seen) ||
               CloseIfShown<game::CustomizationRewardWindow>("Cosmetic", seen) ||
               CloseIfShown<game::AllRewardsWindow>("All", seen) ||
               CloseIfShown<game::TapToOpenChestWindow>("TapToOpen", seen) ||
               CloseIfShown<game::CollectableRewardWindow>("Collectable", seen);
    }
};

// The windows of a claim shown one by one form a single sequence: the fade-in belongs to its first
// place and the fade-out to its last, so the background stays up in between.
TEST_F(RewardWindowHelperTests, EachClaimOpensItsWindowsInOrderFadingInFirstAndOutLast) {
    using T = RewardWindowHelperTests;
    // Coins appear twice on purpose. A summary that merged equal resources would show two entries,
    // while the claims expect "All[3]".
    const std::vector<ResourceData> three = {{&coins, 10}, {&gems, 2}, {&coins, 5}};
    using reward_window_helper_tests::Claim;
    // The columns follow the fields of Claim: name, rewards, unpack, allTogether, windows,
    // chestsOpened. Where the last one is left out it is 0.
    const std::vector<Claim> claims = {
        {"nothing", [](T&) { return std::vector<AppliedRewardData>{}; }, false, false, {}},
        {"nothing together", [](T&) { return std::vector<AppliedRewardData>{}; }, false, true, {}},
        {"one plain reward",
         [](T& t) { return std::vector{t.Plain(t.coins, 100)}; },
         false,
         false,
         {"Resource:io"}},
        {"three plain rewards",
         [](T& t) {
             // Three rewards give "i-", "--" and "-o". The part is last, so its window fades out
             // although it is of another kind than the two before it.
             return std::vector{t.Plain(t.coins, 1), t.Plain(t.gems, 2), t.Part()};
         },
         false,
         false,
         {"Resource:i-", "Resource:--", "Part:-o"}},
        {"an instant chest as a plain reward shows nothing",
         [](T& t) {
             // The chest opens no window but still takes the first place, and the fade-in goes
             // with that place. The coins window is therefore "Resource:-o" and not "Resource:io".
             return std::vector{t.Plain(t.instantChest, 1), t.Plain(t.coins, 3)};
         },
         false,
         false,
         {"Resource:-o"}},
        {"a timed chest of three shown one by one",
         [three](T& t) { return std::vector{t.Chest(three)}; },
         false,
         false,
         {"TapToOpen:i-", "Resource:--", "Resource:--", "Resource:--", "All[3]:-o"}},
        {"a timed chest of three after the full animations",
         [three](T& t) { return std::vector{t.Chest(three)}; },
         false,
         false,
         {"TapToOpen:i-", "All[3]:-o"},
         3},
        {"a chest of one shown one by one has no summary",
         [](T& t) {
             // With a single item there is nothing to sum up, so no "All[1]" follows and the
             // fade-out moves to the item's own window.
             return std::vector{t.Chest({{&t.gems, 4}})};
         },
         false,
         false,
         {"TapToOpen:i-", "Resource:-o"}},
        {"an unpacked chest shows its contents alone",
         [three](T& t) { return std::vector{t.Chest(three)}; },
         true,
         false,
         {"Resource:i-", "Resource:--", "Resource:-o"}},
        {"together: plain rewards are not merged",
         [](T& t) {
             // Two of the three are coins. Merging them would leave a grid of two; the expected
             // "All[3]" shows that this path does not collapse rewards.
             return std::vector{t.Plain(t.coins, 1), t.Plain(t.coins, 2), t.Plain(t.gems, 3)};
         },
         false,
         true,
         {"All[3]:io"}},
        {"together: one plain reward gets its own window, then the cosmetic",
         [](T& t) {
             // The cosmetic stays out of the grid, which leaves one plain reward, and that gets
             // its own window instead of a grid of one. Both windows fade in and out by themselves
             // here, unlike in the one-by-one claims.
             return std::vector{t.Plain(t.coins, 1), t.Cosmetic()};
         },
         false,
         true,
         {"Resource:io", "Cosmetic:io"}},
        {"together: two chests count as one entry of two, and only the last chest fades out",
         [three](T& t) {
             // Equal chests share one grid entry, hence "All[1]", yet both are opened afterwards:
             // 1 + 5 + 5 = 11 windows. The first chest's summary is "--" because another chest
             // follows; the second one's is "-o".
             return std::vector{t.Chest(three), t.Chest(three)};
         },
         false,
         true,
         {"All[1]:i-", "TapToOpen:--", "Resource:--", "Resource:--", "Resource:--", "All[3]:--",
          "TapToOpen:--", "Resource:--", "Resource:--", "Resource:--", "All[3]:-o"}},
        {"together and unpacked: the chest's items join the grid",
         [three](T& t) {
             // Three chest items and one plain reward make 3 + 1 = 4 entries, and no tap window
             // appears because the chest was unpacked.
             return std::vector{t.Chest(three), t.Plain(t.gems, 1)};
         },
         true,
         true,
         {"All[4]:io"}},
        {"a pet-skin reward opens the pet window in skin mode",
         [](T& t) {
             // Built with the same arguments as Cosmetic() apart from resource, count and name,
             // but a PetSkinResource leads to the pet window.
             return std::vector{AppliedRewardData(
                 ResourceData(&t.skinTokens, 5, false, nullptr, false, false, nullptr, "Skin_Cat"))};
         },
         false,
         false,
         {"Pet:io"}},
    };
    // All claims run in one fixture, so a window left open by one would turn up in the list of the
    // next. The trace names the claim that failed.
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.name);
        // Set for every claim, also when it is 0, so that the 3 of one claim does not carry over
        // to those after it.
        chests.TotalOpenedChestCount = claim.chestsOpened;
        engine::Task<void> display =
            helper.DisplayRewards(claim.rewards(*this), {}, claim.unpack, claim.allTogether);
        // Play has to come before the completion check, because it is what closes the windows the
        // task waits for.
        EXPECT_EQ(Play(display), claim.windows);
        EXPECT_TRUE(display.IsCompletedSuccessfully());
    }
}

TEST_F(RewardWindowHelperTests, APetSkinWindowCarriesTheWholeTokenCount) {
    game::PetRewardWindow* made = ui.Manager().GetOrCreate<game::PetRewardWindow>({});
    ASSERT_NE(made, nullptr);
    // The window is created ahead of the display so that its text field can be set before the
    // count is written. The manager then has to hand out this same instance, which is asserted
    // below.
    made->_countText =
        &ui_test_support::UiWorld::Child(made->GetObject(), "Count").AddComponent<engine::Text>();
    engine::Task<void> display =
        helper.DisplayRewards({AppliedRewardData(ResourceData(&skinTokens, 5'000'000'000, false, nullptr,
                                                              false, false, nullptr, "Skin_Cat"))},
                              {});
    ui.Seconds(1.5);
    game::PetRewardWindow* window = ui.Manager().Get<game::PetRewardWindow>();
    ASSERT_EQ(window, made);
    EXPECT_TRUE(window->GetObject().ActiveInHierarchy());
    EXPECT_EQ(made->_countText->GetText(), "5000000000");
    window->Hide().Forget();
    ui.Seconds(1);
    EXPECT_TRUE(display.IsCompletedSuccessfully());
}

TEST_F(RewardWindowHelperTests, CollapsingSumsPlainRewardsOfOneResourceAndKeepsUniqueItemsApart) {
    // Six rewards become five. The second coins reward is added to the first, at index 0, and the
    // others move up: part, gems, part, chest. An empty chest is kept as an entry too.
    const std::vector<AppliedRewardData> collapsed =
        game::RewardWindowHelper::CollapseRewards({Plain(coins, 3'000'000'000), Part(), Plain(gems, 2),
                                                   Plain(coins, 3'000'000'000), Part(), Chest({})});
    ASSERT_EQ(collapsed.size(), 5u);
    EXPECT_EQ(collapsed[0].SingleReward.resource, &coins);
    // One amount of 3,000,000,000 is already above the signed 32-bit limit of 2,147,483,647, so
    // both the inputs and the sum need 64 bits.
    EXPECT_EQ(collapsed[0].SingleReward.count, 6'000'000'000) << "amounts stay 64-bit";
    EXPECT_NE(collapsed[1].SingleReward.inventoryData, nullptr);
    EXPECT_EQ(collapsed[2].SingleReward.resource, &gems);
    // Two parts of the same definition keep their own inventory data, so they must not be added up
    // into a count of two.
    EXPECT_NE(collapsed[3].SingleReward.inventoryData, collapsed[1].SingleReward.inventoryData);
    EXPECT_TRUE(collapsed[4].IsChest);
}

TEST_F(RewardWindowHelperTests, ARouletteShowsItsCollectablesThenTheRewardsWithoutAFadeBetween) {
    game::CollectableSetConfig set;
    collectables.SetLevel(set.Id(), 4);
    // The 2 gives two collectable windows, followed by one window for the coins.
    engine::Task<void> display = helper.DisplayLimitedEventRouletteRewards(set, 2, {Plain(coins, 5)}, {});
    std::vector<std::string> seen;
    // Unlike Play, this loop does not stop at a step in which no window is ready; it goes on until
    // the display completes or ten steps have passed.
    for (int step = 0; step < 10 && !display.IsCompleted(); ++step) {
        ui.Seconds(1.5);
        if (auto* window = ui.Manager().Get<game::CollectableRewardWindow>();
            window && window->GetObject().ActiveInHierarchy() && window->IsShown().Value()) {
            seen.push_back(std::string("Collectable:") + (window->FadeInOnShow() ? "i" : "-") +
                           (window->FadeOutOnHide() ? "o" : "-"));
            window->Hide().Forget();
        } else if (auto* reward = ui.Manager().Get<game::ResourceRewardWindow>();
                   reward && reward->GetObject().ActiveInHierarchy() && reward->IsShown().Value()) {
            seen.push_back(std::string("Resource:") + (reward->FadeInOnShow() ? "i" : "-") +
                           (reward->FadeOutOnHide() ? "o" : "-"));
            reward->Hide().Forget();
        }
    }
    ui.Seconds(1);
    // The two kinds count as one sequence: the first collectable fades in, the coins window fades
    // out, and nothing fades at the change from one to the other.
    EXPECT_EQ(seen, (std::vector<std::string>{"Collectable:i-", "Collectable:--", "Resource:-o"}));
    EXPECT_TRUE(display.IsCompletedSuccessfully());
}

TEST_F(RewardWindowHelperTests, CancellingTheTokenFailsTheDisplayAndOpensNothingMore) {
    engine::CancellationTokenSource source;
    engine::Task<void> display = helper.DisplayRewards({Plain(coins, 1), Plain(gems, 2)}, source.Token());
    ui.Seconds(1.5);
    // Cancelled while the coins window is up and before anything closes it. The two frames that
    // follow let the waiting display notice and end, without success and without going on to the
    // gems.
    source.Cancel();
    ui.Frames(2);
    EXPECT_TRUE(display.IsCompleted());
    EXPECT_FALSE(display.IsCompletedSuccessfully());
    EXPECT_EQ(ui.OpenedWindows(), std::vector<std::string>{"ResourceRewardWindow"});
}

TEST_F(RewardWindowHelperTests, AResourceWindowShowsAnAmountBeyondThirtyTwoBits) {
    game::ResourceRewardWindow* made = ui.Manager().GetOrCreate<game::ResourceRewardWindow>({});
    ASSERT_NE(made, nullptr);
    // The text has to be in place before the display starts, as the count is written when the
    // window opens.
    made->_countText =
        &ui_test_support::UiWorld::Child(made->GetObject(), "Count").AddComponent<engine::Text>();
    engine::Task<void> display = helper.DisplayRewards({Plain(gems, 5'000'000'000)}, {});
    ui.Seconds(1.5);
    // This window puts "x " before the number, where the pet window shows the bare number.
    EXPECT_EQ(made->_countText->GetText(), "x 5000000000");
    made->Hide().Forget();
    ui.Seconds(1);
    EXPECT_TRUE(display.IsCompletedSuccessfully());
}
