/*
 * Checks how the customization module unlocks avatars and frames, tracks which are unseen, pays
 * out their effects and finds their icons. The fixture gives the module a state that owns one
 * default avatar and frame, a config with a duplicate compensation, and recording fakes for
 * analytics, received items and booster effects. A call to TryUnlock is then judged from several
 * sides: its return value, the state, the OnStateChanged count and the messages the fakes kept.
 * The refusal tests check the same places to show that nothing moved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Progress/Customization/CustomizationConfig.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "tests/game/Battle/LevelSpace/LevelsTestDoubles.h"
#include "tests/game/Core/App/Meta/Support/MetaFakes.h"
#include "tests/game/Data/Support/RecordsInCode.h"

namespace game {

// The members depend on their declaration order: `records` must exist before AddRecords() runs as
// the initializer of `coins`, and the config it adds, the state and the fakes must exist before
// `module` is constructed.
class CustomizationModuleTests : public ::testing::Test {
protected:
    CustomizationModuleTests() {
        // The defaults go straight into the state and not through TryUnlock, so they are owned
        // without being unseen and without messages. This is done before Start().
        State().UnlockedAvatars = {"Avatar_Default"};
        State().UnlockedFrames = {"Frame_Default"};
        State().CurrentAvatar = "Avatar_Default";
        State().CurrentFrame = "Frame_Default";
        module.Start();

        AvatarDefinition knight;
        knight.Image = std::make_shared<engine::Sprite>();
        // The stack counts differ, 3 and 1, so a test can tell the effects apart and see that
        // their order is kept.
        knight.Effects = {EffectToApply{&speed, 3}, EffectToApply{&armor, 1}};
        module.Avatars["Avatar_Knight"] = knight;
        FrameDefinition gold;
        gold.Image = std::make_shared<engine::Sprite>();
        module.Frames["Frame_Gold"] = gold;
        // The default frame has a picture but no effects. It stands in for a frame id that has no
        // definition.
        module.DefaultFrame.Image = std::make_shared<engine::Sprite>();
    }

    CustomizationState& State() { return module.State(); }

    // The coins, and a configuration whose duplicates pay 50 of them.
    const CoinsResource* AddRecords() {
        const CoinsResource* added = &records.Add(CoinsResource{});
        CustomizationConfig config;
        config.DefaultAvatar = "Avatar_Default";
        config.DefaultFrame = "Frame_Default";
        // The compensation refers to the stored coins record, whose address is kept in `coins`, so
        // a test can compare the resource by pointer.
        config.DupeCompensation = RewardWrapper(*added, 50);
        records.Add(std::move(config));
        return added;
    }

    economy_test::RecordsInCode records;
    const CoinsResource* coins = AddRecords();
    ParamModificatorBoosterData speed;
    ParamModificatorBoosterData armor;
    // The container owns the state and `state` is built on it, so it is declared first and
    // destroyed after both `state` and `module`.
    std::unique_ptr<engine::Container> stateScope = [] {
        engine::ContainerBuilder builder;
        builder.RegisterInstance(std::make_unique<CustomizationState>());
        return builder.Build();
    }();
    LazyState<CustomizationState> state{*stateScope};
    meta_test_support::FakeAnalyticsProvider analytics;
    levels_test::RecordingPublisher<UniqueItemReceivedEvent> received;
    levels_test::RecordingPublisher<ApplyBoosterEffectEvent> boosters;
    CustomizationModule module{state, &records.Provider(), &analytics, &received, &boosters};
};

TEST_F(CustomizationModuleTests, ANewCosmeticIsOwnedUnseenAndItsEffectsGoToThePlayer) {
    EXPECT_FALSE(module.Poi()) << "a new player has no badge";
    // Clears the change mark left by the setup, so that IsChanged() below speaks for TryUnlock
    // alone.
    State().AcceptChanges();
    int raised = 0;
    auto subscription = module.OnStateChanged.Subscribe([&] { ++raised; });

    std::optional<RewardWrapper> compensation;
    ASSERT_TRUE(module.TryUnlock(CosmeticsType::Avatar, "Avatar_Knight", "MetaShop", compensation));
    EXPECT_TRUE(module.IsUnlocked("Avatar_Knight", CosmeticsType::Avatar));
    // Ownership is kept per type: the same id under Frame is a different cosmetic.
    EXPECT_FALSE(module.IsUnlocked("Avatar_Knight", CosmeticsType::Frame));
    EXPECT_EQ(State().UnseenAvatars, (std::set<std::string, std::less<>>{"Avatar_Knight"}));
    EXPECT_TRUE(module.Poi());
    EXPECT_TRUE(State().IsChanged());
    EXPECT_EQ(raised, 1);
    // The compensation is filled even for a new cosmetic, so a caller must go by the return value,
    // not by whether this optional is set, to know about a duplicate.
    ASSERT_TRUE(compensation) << "the configured compensation is handed back every time";
    EXPECT_EQ(compensation->Count, 50);

    ASSERT_EQ(received.messages.size(), 1u);
    EXPECT_EQ(received.messages[0].Type, ReceivedItemType::Avatar);
    ASSERT_EQ(boosters.messages.size(), 2u) << "one per effect, in order";
    EXPECT_EQ(boosters.messages[0].BoosterEffectData, &speed);
    EXPECT_FLOAT_EQ(boosters.messages[0].StackCount, 3);
    EXPECT_EQ(boosters.messages[1].BoosterEffectData, &armor);
    for (const ApplyBoosterEffectEvent& message : boosters.messages) {
        EXPECT_EQ(message.UnitType, Faction::Player);
        EXPECT_EQ(message.EquipType, EquipType::None);
    }

    // One unlock is reported twice, once per network and each in its own spelling: the category is
    // "Avatar" for the first and "avatar" for the second, while the source keeps its case in both.
    ASSERT_EQ(analytics.Events.size(), 2u);
    EXPECT_EQ(analytics.Events[0].name, "SocialReceivedEquip");
    EXPECT_EQ(analytics.Events[0].networks, AnalyticsNetworkType::Tenjin);
    EXPECT_EQ(analytics.Events[0].parameters.at("Action"), "Received");
    EXPECT_EQ(analytics.Events[0].parameters.at("ItemName"), "Avatar_Knight");
    EXPECT_EQ(analytics.Events[0].parameters.at("ItemCategory"), "Avatar");
    EXPECT_EQ(analytics.Events[0].parameters.at("Source"), "MetaShop");
    EXPECT_EQ(analytics.Events[1].name, "social_received");
    EXPECT_EQ(analytics.Events[1].networks, AnalyticsNetworkType::Firebase);
    EXPECT_EQ(analytics.Events[1].parameters.at("item_category"), "avatar");
    EXPECT_EQ(analytics.Events[1].parameters.at("source"), "MetaShop");

    // Opening the preview puts the badge out, once.
    module.SetCosmeticsSeen(CosmeticsType::Frame, "Avatar_Knight");
    EXPECT_TRUE(module.Poi()) << "the id is seen under its own type only";
    module.SetCosmeticsSeen(CosmeticsType::Avatar, "Avatar_Knight");
    EXPECT_FALSE(module.Poi());
    // One notification came from the unlock and one from marking the avatar seen; the call with
    // the wrong type raised none.
    EXPECT_EQ(raised, 2);
    module.SetCosmeticsSeen(CosmeticsType::Avatar, "Avatar_Knight");
    // Unlike TryUnlock, IsUnlocked and HasUnseenItems, this method ignores an unknown type instead
    // of throwing.
    module.SetCosmeticsSeen(static_cast<CosmeticsType>(7), "Avatar_Knight");
    EXPECT_EQ(raised, 2) << "nothing was unseen";
    EXPECT_TRUE(module.IsUnlocked("Avatar_Knight", CosmeticsType::Avatar)) << "seen stays owned";

    // A frame without a definition of its own still unlocks; it gives the default frame's (no) effects.
    ASSERT_TRUE(module.TryUnlock(CosmeticsType::Frame, "Frame_Unknown", "quest", compensation));
    EXPECT_EQ(received.messages.back().Type, ReceivedItemType::Frame);
    // Still the knight's two messages: the unlock published the received item but no booster
    // effect.
    EXPECT_EQ(boosters.messages.size(), 2u);
    EXPECT_EQ(analytics.Events.back().parameters.at("item_category"), "frame");
}

TEST_F(CustomizationModuleTests, ACosmeticOwnedAlreadyChangesNothingAndHandsBackTheCompensation) {
    State().AcceptChanges();
    int raised = 0;
    auto subscription = module.OnStateChanged.Subscribe([&] { ++raised; });
    // A copy taken before the call, to compare the owned frames with afterwards.
    const CustomizationState before = State();

    std::optional<RewardWrapper> compensation;
    EXPECT_FALSE(module.TryUnlock(CosmeticsType::Frame, "Frame_Default", "pass", compensation));
    ASSERT_TRUE(compensation);
    // The refused unlock hands over the configured coins but publishes nothing itself.
    EXPECT_EQ(compensation->Resource.Get(), coins);
    EXPECT_EQ(State().UnlockedFrames, before.UnlockedFrames);
    EXPECT_TRUE(State().UnseenFrames.empty());
    EXPECT_FALSE(module.Poi());
    EXPECT_FALSE(State().IsChanged());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(received.messages.empty());
    EXPECT_TRUE(analytics.Events.empty());
}

TEST_F(CustomizationModuleTests, AnUnknownCosmeticsTypeIsRefusedByName) {
    std::optional<RewardWrapper> compensation;
    // The value lies outside the known cosmetics types, which a cast allows.
    const auto unknown = static_cast<CosmeticsType>(7);
    // A try block is used so that the text can be compared in full; FAIL() is reached only when
    // nothing was thrown.
    try {
        module.TryUnlock(unknown, "Avatar_Knight", "quest", compensation);
        FAIL() << "an unknown type unlocks nothing";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown cosmetics type 7");
    }
    EXPECT_THROW(module.HasUnseenItems(unknown), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(module.IsUnlocked("Avatar_Knight", unknown), engine::ArgumentOutOfRangeException);
    // The refused call must not have fallen back to another type.
    EXPECT_FALSE(module.IsUnlocked("Avatar_Knight", CosmeticsType::Avatar));
    EXPECT_TRUE(received.messages.empty());
}

TEST_F(CustomizationModuleTests, TheIconIsThePictureOfTheCosmeticOfTheResourcesType) {
    // `avatar` keeps its default Type, which the expectations below rely on being Avatar; only
    // `frame` is set.
    CustomizationResourceData avatar;
    CustomizationResourceData frame;
    frame.Type = CosmeticsType::Frame;
    EXPECT_EQ(module.GetIcon(avatar, "Avatar_Knight"), module.Avatars["Avatar_Knight"].Image);
    EXPECT_EQ(module.GetIcon(frame, "Frame_Gold"), module.Frames["Frame_Gold"].Image);
    EXPECT_EQ(module.GetIcon(frame, "Frame_Unknown"), module.DefaultFrame.Image) << "the default frame";
    // Coins are not a cosmetic resource, so there is no type to choose a picture by, and the call
    // throws instead of returning an empty icon.
    EXPECT_THROW(module.GetIcon(*coins, "Avatar_Knight"), engine::ArgumentOutOfRangeException);

    // A cosmetic reward shows it.
    const ResourceData shown = RewardWrapper(avatar, "Avatar_Knight").GetResourceData(module);
    EXPECT_EQ(shown.iconOverride, module.Avatars["Avatar_Knight"].Image);
    // The reward carries the cosmetic's id and counts as a single item.
    EXPECT_EQ(shown.Id, std::optional<std::string>("Avatar_Knight"));
    EXPECT_EQ(shown.count, 1);
}

}  // namespace game
