/*
 * Checks the reward types from configuration to display. Reward lists are flattened into weighted
 * entries, wrappers hold one typed reward each, and server records are turned into wrappers
 * through a definitions provider. Several tests guard the same conversion rule: real counts lose
 * their fraction and large ones stop at the 32-bit maximum. Others fix the exact text of labels
 * and errors, where even the spaces matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Core/VantorServerShared/Leaderboards/Data/RewardWrapperShared.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/Customization/CustomizationWithVariableIdResourceData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Pets/PetSkinResource.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Data/Rewards/ResourceRewardList.h"
#include "game/Data/Rewards/RewardSetting.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Data/Rewards/RewardWrapperWeighted.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "tests/game/Data/Support/PartGroupInCode.h"
#include "tests/game/Data/Support/RecordsInCode.h"
#include "tests/game/Utils/Support/LogCapture.h"

namespace game {

namespace {

using economy_test::RecordsInCode;
using economy_test::SpriteNamed;

RewardsSet Set(std::vector<ResourceRewardData> list) {
    RewardsSet set;
    set.list = std::move(list);
    return set;
}

// The constructor leaves the weight at 0, so it is set afterwards. The entry refers to the
// resource, which the caller must keep alive.
ResourceRewardData Entry(const GameResourceBase& resource, int count, int weight) {
    ResourceRewardData entry(resource, count);
    entry.weight = weight;
    return entry;
}

}  // namespace

TEST(RewardDataTests, AChestListCountsItsBonusDrops) {
    ChestRewardList list;
    list.dropsCount = 2;
    // A new list already has one bonus drop: 2 + 1 = 3. With the bonus set to 0, only the 2
    // remain.
    EXPECT_EQ(list.DropsCount(), 3);
    list.bonusRewards = 0;
    EXPECT_EQ(list.DropsCount(), 2);
}

TEST(RewardDataTests, FlatteningMultipliesWeightsAndAZeroProductKeepsTheEntrysOwn) {
    CoinsResource coins;
    CrystalsResource crystals;
    ResourceRewardList list;
    // The set's weight 3 times the entry's weight 2 gives 6. The guaranteed flag is set on the
    // whole set and passed down to its entry.
    list.rewards.push_back(RewardData{3, Set({Entry(coins, 10, 2)}), true});
    // With a set weight of 0 both products are 0, so the entries keep their own 2 and 4. The entry
    // with count 0 is not dropped from the result.
    list.rewards.push_back(RewardData{0, Set({Entry(crystals, 5, 2), Entry(coins, 0, 4)}), false});
    // The sources must be complete before this first call, because the flattened list is made once
    // and then kept.
    const auto& rewards = list.Rewards();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].weight, 6);
    EXPECT_TRUE(rewards[0].IsGuaranteed);
    EXPECT_EQ(rewards[0].resCount, 10);
    EXPECT_EQ(rewards[1].weight, 2);
    EXPECT_FALSE(rewards[1].IsGuaranteed);
    EXPECT_EQ(rewards[2].weight, 4);
    // Made once: the same list afterwards.
    EXPECT_EQ(&list.Rewards(), &rewards);
}

TEST(RewardDataTests, AnEntrysTextHasASpaceAfterTheXAndTheInterfacesDefaultHasNone) {
    CoinsResource coins;
    const ResourceRewardData entry(coins, 1500);
    EXPECT_EQ(entry.Text(), "x " + FormatExtensions::Prettify(1500));
    // The qualified name calls the interface's own version and bypasses the override, so both
    // texts can be compared on one object.
    EXPECT_EQ(entry.IRewardCellData::Text(), "x" + FormatExtensions::Prettify(1500));
    EXPECT_EQ(entry.ToString(), "Resource 'Coins_Res': weight 0, grade Common, count 1500");
}

TEST(RewardDataTests, TheCopyRuleKeepsTheEntrysValuesWhereTheGivenOnesAreZero) {
    CoinsResource coins;
    ResourceRewardData entry(coins, 100, Grade::Epic);
    entry.weight = 7;
    entry.IsGuaranteed = true;
    entry.SetIconOverride(SpriteNamed("token"));
    // Zeros mean "not given", so count 100 and weight 7 are taken over along with the grade. The
    // guaranteed flag and the icon override are not, and the copy starts without them.
    const ResourceRewardData kept(entry, 0, 0);
    EXPECT_EQ(kept.resCount, 100);
    EXPECT_EQ(kept.weight, 7);
    EXPECT_EQ(kept.grade, Grade::Epic);
    EXPECT_FALSE(kept.IsGuaranteed);
    EXPECT_EQ(kept.IconOverride, nullptr);
    // Values other than zero replace the entry's own.
    const ResourceRewardData changed(entry, 3, 2);
    EXPECT_EQ(changed.resCount, 3);
    EXPECT_EQ(changed.weight, 2);
}

TEST(RewardDataTests, RealCountsAreTruncatedAndHeldIn32Bits) {
    CoinsResource coins;
    EXPECT_EQ(RewardWrapper(coins, 2.9).Count, 2);
    // Truncation goes toward zero, so -2.9 becomes -2 and not -3.
    EXPECT_EQ(RewardWrapper(coins, -2.9).Count, -2);
    // A count too large for 32 bits is held at the maximum before it is stored. The next line does
    // the same for a 64-bit integer count.
    EXPECT_EQ(RewardWrapper(coins, 1e12).Count, 2147483647);
    EXPECT_EQ(RewardWrapper(ResourceData(&coins, 5'000'000'000)).Count, 2147483647);
    const RewardWrapper fromEntry(ResourceRewardData(coins, 40, Grade::Rare));
    EXPECT_EQ(fromEntry.Type, RewardContentsType::Resource);
    EXPECT_EQ(fromEntry.Count, 40);
}

TEST(RewardDataTests, KindsTellTheirPropertiesAndTypedAccessorsRefuseOtherKinds) {
    RegisterDefinitionType<CoinsResource>();
    CoinsResource coins;
    CustomizationResourceData avatar;
    avatar.Type = CosmeticsType::Frame;
    PetSkinResource skin;
    // The three wrappers cover the combinations of id and count: coins have only a count, a
    // cosmetic has only an id, and a pet skin has both.
    const RewardWrapper resource(coins, 3);
    const RewardWrapper cosmetic(avatar, std::string("frame_1"));
    const RewardWrapper petSkin(skin, "skin_1", 2.0);
    EXPECT_TRUE(resource.IsResource() && !resource.UsesId() && resource.HasCount());
    EXPECT_TRUE(cosmetic.IsResource() && cosmetic.UsesId() && !cosmetic.HasCount());
    EXPECT_TRUE(petSkin.IsResource() && petSkin.UsesId() && petSkin.HasCount());
    // A cosmetic is made without a count and still holds 1, so code that reads Count gets one
    // item.
    EXPECT_EQ(cosmetic.Count, 1);
    EXPECT_EQ(cosmetic.CosmeticType(), CosmeticsType::Frame);
    EXPECT_THAT([&] { (void)resource.CosmeticType(); },
                testing::ThrowsMessage<engine::InvalidOperationException>(
                    "Invalid resource type: expected CustomizationResourceData (but was CoinsResource)."));
    // A wrapper without a resource must be refused as well. It has no type to name, so the message
    // leaves that place blank.
    EXPECT_THAT([&] { (void)RewardWrapper().CosmeticType(); },
                testing::ThrowsMessage<engine::InvalidOperationException>(
                    "Invalid resource type: expected CustomizationResourceData (but was )."));
    EXPECT_EQ(resource.GetResourceData().count, 3);
    // The cosmetic is a resource too, but it has no count, and the typed accessor refuses it with
    // its own exception type.
    EXPECT_THAT([&] { (void)cosmetic.GetResourceData(); },
                testing::ThrowsMessage<InvalidCastException>("Reward isn't a Resource"));
}

// A prize cosmetic's id is its format filled with the leaderboard's type, tier and place, or with the
// event's id; a cosmetic of a fixed id and any other reward keep theirs.
TEST(RewardDataTests, AFormattedCosmeticsIdIsFilledFromTheLeaderboardPlaceOrTheEvent) {
    CustomizationWithVariableIdResourceData variable;
    variable._format = "Frame_{0}_{1}_{2}";
    CustomizationResourceData fixed;
    CoinsResource coins;
    RewardWrapper prize(variable, std::string("unset"));
    // The three values fill {0}, {1} and {2} in order, and the enumeration value is written by its
    // name, "Frame".
    prize.TryReplaceLeaderboardCosmeticsId("Weekly", CosmeticsType::Frame, 3);
    EXPECT_EQ(prize.Id, "Frame_Weekly_Frame_3");
    // A second call replaces the id completely, because it starts again from the resource's format
    // and not from the id filled before.
    prize.TryReplaceLeaderboardCosmeticsId("Arena", "Gold", 1);
    EXPECT_EQ(prize.Id, "Frame_Arena_Gold_1");

    variable._format = "Avatar_{0}";
    RewardWrapper eventPrize(variable, std::string("unset"));
    eventPrize.TryReplaceLimitedEventCosmeticsId("Halloween");
    EXPECT_EQ(eventPrize.Id, "Avatar_Halloween");

    // This resource has no format, so neither call may touch the id.
    RewardWrapper plain(fixed, std::string("Frame_Gold"));
    plain.TryReplaceLeaderboardCosmeticsId("Weekly", "Gold", 1);
    plain.TryReplaceLimitedEventCosmeticsId("Halloween");
    EXPECT_EQ(plain.Id, "Frame_Gold");
    RewardWrapper money(coins, 5);
    money.TryReplaceLimitedEventCosmeticsId("Halloween");
    EXPECT_EQ(money.Id, "");

    // A format with an item past the values given is refused, the id kept.
    variable._format = "Avatar_{1}";
    // The wrapper refers to `variable`, so the format changed after its creation applies here. The
    // event supplies one value, which is {0}, so {1} has nothing to take.
    EXPECT_THROW(eventPrize.TryReplaceLimitedEventCosmeticsId("Halloween"), engine::FormatException);
    EXPECT_EQ(eventPrize.Id, "Avatar_Halloween");
}

TEST(RewardDataTests, AServerRecordBecomesATypedRewardAndRefusedOnesAreSkippedByTryCreate) {
    // The resources and the part group go in first, since the wrappers made below resolve their
    // ids through this provider.
    RecordsInCode records;
    CoinsResource& coins = records.Add(CoinsResource{});
    ChestResourceData& chest = records.Add(ChestResourceData{}, "Chest_Res");
    economy_test::PartGroupInCode group;
    group.tiers = {{PartTier::Tier2, "Saw_T2"}};
    records.Add(std::move(group), "Saw");
    auto& provider = records.Provider();

    RewardWrapperShared part{"Part", "", 1, FixedPartShared{}, std::nullopt, "p"};
    part.Part->PartGroupId = "Saw";
    part.Part->Tier = "Tier2";
    part.Part->Stars = 3;
    part.Part->Level = 4;
    part.Part->Rarity = "Epic";
    // Epic is given twice on purpose: the first entry must survive the way from the server record
    // to the part's rarity ids.
    part.Part->RarityData =
        std::vector<FixedRarityShared>{{"Epic", "first"}, {"Epic", "second"}, {"Rare", "r"}};
    const RewardWrapper partReward(part, provider);
    EXPECT_EQ(partReward.Type, RewardContentsType::Part);
    ASSERT_TRUE(partReward.Part.has_value());
    EXPECT_EQ(partReward.Part->PartGroup.Id(), "Saw");
    EXPECT_EQ(partReward.Part->Tier, PartTier::Tier2);
    EXPECT_EQ(partReward.Part->Level, 4);
    EXPECT_EQ(partReward.Part->Rarity, RarityType::Epic);
    EXPECT_EQ(partReward.Part->GetRarityIds(),
              (std::map<RarityType, std::string>{{RarityType::Uncommon, ""},
                                                 {RarityType::Rare, "r"},
                                                 {RarityType::Epic, "first"},
                                                 {RarityType::Legendary, ""},
                                                 {RarityType::Ultimate, ""}}));

    const RewardWrapper coinsReward(
        RewardWrapperShared{"Resource", "Coins_Res", 70, std::nullopt, std::nullopt, "c"}, provider);
    // The address is compared, so the reward must point at the stored record itself and not at a
    // copy of it.
    EXPECT_EQ(coinsReward.Resource.Get(), &coins);
    EXPECT_EQ(coinsReward.Count, 70);
    EXPECT_FALSE(coinsReward.Part.has_value());
    const RewardWrapper empty(RewardWrapperShared{"Resource", "", 5, std::nullopt, std::nullopt, ""},
                              provider);
    EXPECT_FALSE(empty.Resource.IsSet());
    // 100 is the largest count accepted for a chest. The refused records below include the same
    // chest with 101.
    const RewardWrapper chests(
        RewardWrapperShared{"Resource", "Chest_Res", 100, std::nullopt, std::nullopt, ""}, provider);
    EXPECT_EQ(chests.Resource.Get(), &chest);

    struct Refused {
        RewardWrapperShared record;
        std::string message;
    };
    // Each record breaks one rule, so the expected text shows which check refused it.
    const std::vector<Refused> refused = {
        {{"Gem", "Coins_Res", 1, std::nullopt, std::nullopt, ""}, "Unknown reward content type: Gem"},
        {{"Resource", "Coins_Res", -1, std::nullopt, std::nullopt, ""}, "The reward count -1 is negative"},
        {{"Resource", "Gold_Res", 1, std::nullopt, std::nullopt, ""},
         "The reward names the unknown resource \"Gold_Res\""},
        {{"Resource", "Chest_Res", 101, std::nullopt, std::nullopt, ""}, "more than 100"},
        {{"Part", "", 1, std::nullopt, std::nullopt, ""}, "A Part reward without its part"},
    };
    for (const Refused& entry : refused) {
        // The constructor reports a bad record by throwing, and only part of the message is
        // compared.
        EXPECT_THAT([&] { RewardWrapper(entry.record, provider); },
                    testing::ThrowsMessage<engine::ArgumentException>(testing::HasSubstr(entry.message)))
            << entry.message;
        // A new capture for each record keeps the count of errors below to that record alone.
        test::LogCapture log;
        // TryCreate meets the same refusal but returns no value and logs one error that holds the
        // constructor's message, so one bad record does not stop its caller.
        EXPECT_FALSE(RewardWrapper::TryCreate(entry.record, provider).has_value());
        ASSERT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_THAT(log.Entries()[0].message, testing::HasSubstr(entry.message));
    }
    // A valid record must come through, or a TryCreate that always returned nothing would pass the
    // loop above.
    EXPECT_TRUE(RewardWrapper::TryCreate(
        RewardWrapperShared{"Resource", "Coins_Res", 1, std::nullopt, std::nullopt, ""}, provider));
}

TEST(RewardDataTests, ASettingsBaseIconIsItsOwnElseTheFirstEntrysIcon) {
    CoinsResource coins;
    coins.icon = SpriteNamed("coins");
    RewardSetting setting;
    // With neither an icon of its own nor an entry, the setting answers null, so callers have to
    // check for it.
    EXPECT_EQ(setting.BaseIcon(), nullptr);
    EXPECT_EQ(setting.GetFirstReward(), nullptr);
    setting.sets.push_back(Set({ResourceRewardData(coins, 5)}));
    EXPECT_EQ(setting.BaseIcon(), coins.icon);
    // The first entry is still there, so this shows that the setting's own icon takes precedence.
    setting.baseIcon = SpriteNamed("own");
    EXPECT_EQ(setting.BaseIcon()->name, "own");
}

TEST(RewardDataTests, AnAppliedChestGivesAnEntryForItselfThenOnePerContent) {
    CoinsResource coins;
    ChestResourceData chest;
    const AppliedRewardData opened(chest, {ResourceData(&coins, 5'000'000'000), ResourceData(&coins, 3)});
    const auto entries = opened.ToResourceRewardData();
    // One entry for the chest and two for its contents make 3. Equal resources are not merged:
    // both coin amounts keep their own entry, in the order given.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].resource.Get(), &chest);
    EXPECT_EQ(entries[0].resCount, 1);
    // The 5,000,000,000 coins do not fit the entry's 32-bit count and are held at its maximum.
    EXPECT_EQ(entries[1].resCount, 2147483647);
    EXPECT_EQ(entries[2].resCount, 3);
    EXPECT_EQ(entries[2].grade, Grade::Common);
    const AppliedRewardData single(ResourceData(&coins, 9));
    // A single resource is not a chest, so its list holds that resource alone, without a leading
    // chest entry.
    EXPECT_FALSE(single.IsChest);
    EXPECT_EQ(single.ToResourceRewardData().at(0).resCount, 9);
}

TEST(RewardDataTests, TheEditorLabelNamesTheEntry) {
    CoinsResource coins;
    RewardWrapperWeighted entry(coins, 10);
    entry.SetWeight(3);
    // The label is compared whole, including the five spaces before each separator and the one at
    // the end.
    EXPECT_EQ(entry.LabelInInspector(), "Coins_Res     || Count: 10     || Weight: 3 ");
    EXPECT_EQ(RewardWrapperWeighted().LabelInInspector(), "Resource not set");
    PetSkinResource skin;
    RewardWrapperWeighted skinEntry(skin, "skin_7", 2.0);
    // A reward that uses an id is labelled by that id and not by its resource's name, and its
    // label ends without a space.
    EXPECT_EQ(skinEntry.LabelInInspector(), "skin_7     || Count: 2     || Weight: 0");
    RewardWrapperWeighted info;
    // An Info reward has no resource either, but it is labelled by its type and not reported as
    // unset.
    info.Type = RewardContentsType::Info;
    EXPECT_EQ(info.LabelInInspector(), "Info     || Count: 0     || Weight: 0 ");
}

}  // namespace game
