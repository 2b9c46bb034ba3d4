/*
 * Checks that the records of progress and meta modules survive a restart. Each test starts a first
 * root on a temporary folder, changes state through its modules and ends the block with
 * SaveOnPause; a second root is then started on the same folder and questioned. The first root and
 * its objects are gone by that time, so expected values are copied into locals declared ahead of
 * the block. What is not saved, such as part stats or a hand-made skin's configuration, has to be
 * rebuilt or supplied again after the second start.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/platform/Platform.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/Meta/Calendar/LoginRewardModule.h"
#include "game/Meta/ChestSpeedUp/ChestSpeedUpModule.h"
#include "game/Meta/IdleOfflineReward/OfflineRewardModule.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"
#include "game/Progress/Equipment/LootBox/IChestDropModifierModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"
#include "game/Progress/IdleMonetization/ChestDropModifier/ChestDropModifierModule.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"
#include "tests/support/TempFolder.h"

using namespace root_test_support;

namespace module_records_tests {

// Pauses the application once, which saves every record locally.
void SaveOnPause(MetaRootContext& context) {
    // Reaches the application through the static current platform; the context serves only to run
    // the frame after it. No resume follows, so this has to be the last step before the first root
    // is destroyed: a later change would not be part of this save.
    engine::Platform::Current().GetApplication().RaisePause(true);
    context.World().Frames(1);
}

}  // namespace module_records_tests

using namespace module_records_tests;

// A new player's default equipment and look come from the configuration once; the next start reads
// what was saved (the same items, an unequipped slot kept empty, the chosen avatar) instead.
TEST(ModuleRecordsTests, TheEquipmentChestsCollectablesLookAndLocksAreKeptAcrossStarts) {
    // Outside the block, so the files outlast the first root and the second can read them.
    testing_support::TempFolder folder;
    engine::Guid mainWeapon;
    game::ChestState queued;
    {
        // The block ends this root before the second one starts, so two roots never work on the
        // folder at once.
        MetaRootContext first({.dataFolder = folder.Path()});
        auto& equipment = first.Root().Resolve<game::EquipmentModule>();
        ASSERT_TRUE(equipment.IsEquipped(game::EquipType::MainWeapon));
        EXPECT_TRUE(equipment.IsEquipped(game::EquipType::PartBody));
        // The Guid is copied, not the item, because the item goes away with this root. It also
        // tells the saved weapon from a newly made default one of the same kind.
        mainWeapon = equipment.At(game::EquipType::MainWeapon)->Guid;
        equipment.PutInSlot(game::EquipType::SecondWeapon, std::nullopt);
        auto& chests = first.Root().Resolve<game::IdleChestsModule>();
        // The module works on the very state object the container holds, so a change made through
        // one is seen through the other.
        EXPECT_EQ(&chests.State(), &first.Root().Resolve<game::IdleMetaChestsState>());
        // Adding the chest to the wallet is enough: it must turn up at place 0 of the queue with
        // no call to the chests module.
        first.Root().Resolve<game::GameResourcesModule>().Add("SuperChest_Res", 1, game::Grade::Common,
                                                              "test");
        ASSERT_TRUE(chests.ChestsQueue()[0].has_value());
        queued = *chests.ChestsQueue()[0];
        // Gives place 5 an entry of its own instead of leaving it without a value; after the
        // restart it is recognised by an OpenTime of -1.
        chests.SetPurchasableChestSlotAvailable(5, false);
        first.Root().Resolve<game::CollectablesModule>().SetLevel("CollectableSet_Pirates", 2);
        auto& customization = first.Root().Resolve<game::CustomizationModule>();
        EXPECT_EQ(customization.CurrentAvatar.Value().Id, "Avatar_Default") << "the configured default";
        EXPECT_EQ(customization.State().UnlockedFrames.count("Frame_Default"), 1u);
        // Only the avatar is changed. The frame keeps its default, so the second start has one
        // chosen and one untouched value to read back.
        customization.CurrentAvatar.SetValue(game::AvatarData{"Avatar_Pirate"});
        auto& locks = first.Root().Resolve<game::LockedPartsModule>();
        int published = 0;
        // The handler counts into a local by reference, so the subscription is disposed before the
        // block ends. The count of 1 shows that one toggle publishes one event.
        auto subscription = first.Root().Resolve<engine::ISubscriber<game::LockedPartEvent>>().Subscribe(
            [&published](const game::LockedPartEvent&) { ++published; });
        // ToggleLockedItem reports the new state through this argument. Starting from the opposite
        // value makes a call that leaves it unwritten fail the check; the unlock at the end of the
        // test starts from true for the same reason.
        bool locked = false;
        locks.ToggleLockedItem(*equipment.At(game::EquipType::MainWeapon), locked);
        EXPECT_TRUE(locked);
        EXPECT_EQ(published, 1);
        EXPECT_TRUE(locks.CanShowInfoPopUp());
        locks.SetDontShowInfoPopUp();
        subscription.Dispose();
        SaveOnPause(first);
    }
    MetaRootContext second({.dataFolder = folder.Path()});
    auto& equipment = second.Root().Resolve<game::EquipmentModule>();
    ASSERT_TRUE(equipment.IsEquipped(game::EquipType::MainWeapon));
    EXPECT_EQ(equipment.At(game::EquipType::MainWeapon)->Guid, mainWeapon);
    // The stats are not saved: they are rebuilt from the configuration when the record is read.
    ASSERT_NE(equipment.PartIn(game::EquipType::PartBody), nullptr);
    // Looks for one particular stat, so a list that came back filled but without health would fail
    // too.
    EXPECT_TRUE(equipment.PartIn(game::EquipType::PartBody)->Stats().contains(game::ParamType::MaxHealth));
    ASSERT_NE(equipment.PartIn(game::EquipType::MainWeapon), nullptr);
    EXPECT_FALSE(equipment.PartIn(game::EquipType::MainWeapon)->Stats().empty());
    EXPECT_FALSE(equipment.IsEquipped(game::EquipType::SecondWeapon));
    // The slot itself must still be known, holding nothing: reading it may not throw.
    EXPECT_NO_THROW(equipment.At(game::EquipType::SecondWeapon));
    const auto& queue = second.Root().Resolve<game::IdleChestsModule>().ChestsQueue();
    // Six places, 0 to 5. The size is asserted first because the checks below index up to 5.
    ASSERT_EQ(queue.size(), 6u);
    ASSERT_TRUE(queue[0].has_value());
    EXPECT_EQ(queue[0]->Guid, queued.Guid);
    EXPECT_EQ(queue[0]->OpenTime, queued.OpenTime);
    EXPECT_FALSE(queue[1].has_value());
    // Place 5 has a value while place 1 has none: the two kinds of place without a chest must stay
    // distinct in the record.
    ASSERT_TRUE(queue[5].has_value());
    EXPECT_EQ(queue[5]->OpenTime, -1);
    std::shared_ptr<game::UnStackableGameResourceItem> chestItem;
    // The queue and the wallet are separate records; finding the chest by the queue's Guid shows
    // that they still agree.
    EXPECT_TRUE(second.Root().Resolve<game::GameResourcesModule>().TryGetByGuid(queued.Guid, chestItem));
    EXPECT_EQ(second.Root().Resolve<game::CollectablesModule>().CollectablesSetLvl("CollectableSet_Pirates"),
              2);
    auto& customization = second.Root().Resolve<game::CustomizationModule>();
    EXPECT_EQ(customization.CurrentAvatar.Value().Id, "Avatar_Pirate");
    EXPECT_EQ(customization.CurrentFrame.Value().Id, "Frame_Default");
    auto& locks = second.Root().Resolve<game::LockedPartsModule>();
    // The item passed in was created by this start, so the lock must be matched by something saved
    // with the part and not by the object.
    EXPECT_TRUE(locks.IsItemLocked(*equipment.At(game::EquipType::MainWeapon)));
    EXPECT_FALSE(locks.CanShowInfoPopUp());
    bool locked = true;
    locks.ToggleLockedItem(*equipment.At(game::EquipType::MainWeapon), locked);
    EXPECT_FALSE(locked);
    EXPECT_FALSE(locks.IsItemLocked(*equipment.At(game::EquipType::MainWeapon)));
}

// A part held in the inventory, not equipped, gets its stats back when the wallet's record is read,
// as an equipped one does from the equipment's.
TEST(ModuleRecordsTests, AnUnequippedPartHasItsStatsAfterAStart) {
    testing_support::TempFolder folder;
    engine::Guid spare;
    game::IPartInventoryData::StatMap stats;
    {
        MetaRootContext first({.dataFolder = folder.Path()});
        auto& equipment = first.Root().Resolve<game::EquipmentModule>();
        auto& parts = first.Root().Resolve<game::PartsModule>();
        const game::IPartInventoryData* body = equipment.PartIn(game::EquipType::PartBody);
        ASSERT_NE(body, nullptr);
        // The spare is built from the equipped body's own definition, tier, stars and rarity, so
        // the configuration is sure to know such a part.
        const game::PartTiersGroup& group = parts.GetPartGroup(body->DefId());
        auto record = parts.ToUnStackableInventoryData(group, body->Tier(), body->Stars(),
                                                       body->RarityGrade(), {}, false);
        // A cast to a reference throws if the record is not a part, which ends the test; the
        // pointer cast after the restart gives null instead and is asserted.
        auto& part = dynamic_cast<game::PartInventoryData&>(*record);
        stats = part.Stats();
        // Without this the final comparison could pass with two empty maps.
        ASSERT_FALSE(stats.empty());
        // The Guid is read from the item that Add returns, the one the wallet holds, and is the
        // only handle to the spare after the restart.
        spare = first.Root().Resolve<game::GameResourcesModule>().Add(record, "test")->Guid;
        SaveOnPause(first);
    }
    MetaRootContext second({.dataFolder = folder.Path()});
    std::shared_ptr<game::UnStackableGameResourceItem> item;
    ASSERT_TRUE(second.Root().Resolve<game::GameResourcesModule>().TryGetByGuid(spare, item));
    const auto* part = dynamic_cast<const game::IPartInventoryData*>(item->ItemData.get());
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Stats(), stats);
}

// A cosmetic unlocked as a reward and a pet skin's tokens are kept across starts; the cosmetic granted
// again pays the configured compensation instead.
TEST(ModuleRecordsTests, AnUnlockedCosmeticAndASkinsTokensAreKeptAcrossStarts) {
    testing_support::TempFolder folder;
    // Declared outside both roots because the wrappers keep its address: it has to outlive the two
    // skin modules that point to it.
    game::PetSkinConfig gold;
    gold.PetId = "Pet_Doge";
    gold.Rarity = game::PetSkinRarity::Epic;
    // Enters the skin by hand, and must run in each start before the skin is used. It sets no
    // token count, so the 2 found after the restart cannot come from this wrapper.
    const auto knowGold = [&gold](game::PetSkinsModule& skins) {
        game::PetSkinWrapper wrapper;
        wrapper.Config = &gold;
        skins.Skins["Skin_DogeGold"] = wrapper;
    };
    {
        MetaRootContext first({.dataFolder = folder.Path()});
        auto& definitions = first.Root().Resolve<game::IDefinitionsProvider>();
        const auto& avatar = definitions.Get<game::CustomizationResourceData>("Avatar_Res");
        // Kept as a reference because the compensation is recognised by the address of its
        // resource definition.
        const auto& crystals = definitions.Get<game::GameResourceBase>("Crystals_Res");
        auto& applier = first.Root().Resolve<game::RewardsApplier>();
        auto& wallet = first.Root().Resolve<game::GameResourcesModule>();
        ASSERT_EQ(applier.ApplyReward(game::RewardWrapper(avatar, "Avatar_Knight"), "test").size(), 1u);
        // Read between the two grants, so the difference of 50 comes from the repeated one alone.
        // The first grant returns the cosmetic; the second also returns one reward, but in
        // crystals.
        const std::int64_t crystalsBefore = wallet.Count(crystals);
        const auto again = applier.ApplyReward(game::RewardWrapper(avatar, "Avatar_Knight"), "test");
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].SingleReward.resource, &crystals);
        EXPECT_EQ(wallet.Count(crystals), crystalsBefore + 50) << "the configured compensation";

        auto& skins = first.Root().Resolve<game::PetSkinsModule>();
        knowGold(skins);
        std::optional<game::RewardWrapper> compensation;
        // The last argument is the number of copies: 2 are added in one call and come back as a
        // TokenCount of 2.
        ASSERT_TRUE(skins.AddSkinCopy("Skin_DogeGold", "test", compensation, 2));
        SaveOnPause(first);
    }
    MetaRootContext second({.dataFolder = folder.Path()});
    auto& customization = second.Root().Resolve<game::CustomizationModule>();
    EXPECT_TRUE(customization.IsUnlocked("Avatar_Knight", game::CosmeticsType::Avatar));
    // Nothing in the first start looked at the new avatar, so its unseen mark must have been saved
    // along with the unlock.
    EXPECT_TRUE(customization.HasUnseenItems(game::CosmeticsType::Avatar));
    EXPECT_TRUE(customization.IsUnlocked("Avatar_Default", game::CosmeticsType::Avatar));
    auto& skins = second.Root().Resolve<game::PetSkinsModule>();
    // Has to come before GetSkinWrapper, since this root's module has not been given the skin yet.
    knowGold(skins);
    const std::optional<game::PetSkinWrapper> kept = skins.GetSkinWrapper("Skin_DogeGold");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->TokenCount, 2);
    // Copies only add up as tokens; the level stays at 0 until something raises it.
    EXPECT_EQ(kept->Lvl, 0);
}

// The speed-ups, the drop boost, the radar and the login calendars read back what the last start saved.
TEST(ModuleRecordsTests, TheSpeedUpsBoostRadarAndCalendarsAreKeptAcrossStarts) {
    testing_support::TempFolder folder;
    engine::DateTime boostEnd;
    {
        MetaRootContext first({.dataFolder = folder.Path()});
        auto& speedUps = first.Root().Resolve<game::ChestSpeedUpModule>();
        // The state is written directly, past the rules by which a player would earn it, as only
        // the record is under test.
        speedUps.State().IsSpeedUpAvailable = true;
        speedUps.State().SpeedUpsUsed = 2;
        auto& boost = first.Root().Resolve<game::ChestDropModifierModule>();
        boost.Activate();
        // Activate works out the end time itself, so the result is copied as the expected value
        // instead of being computed here.
        boostEnd = boost.State().DueTo;
        // The loot boxes read this very boost.
        EXPECT_EQ(&first.Root().Resolve<game::IChestDropModifierModule>(),
                  static_cast<game::IChestDropModifierModule*>(&boost));
        EXPECT_TRUE(first.Root().Resolve<game::IChestDropModifierModule>().Active());
        auto& radar = first.Root().Resolve<game::OfflineRewardModule>();
        radar.State().TimeSavedFirstTime = true;
        // Any time would do here; the boost's end is reused because it is already kept for the
        // comparison after the restart.
        radar.State().SavedTime = boostEnd;
        // With this value set, PassedTime must answer exactly 42 minutes after the restart,
        // whatever time has gone by since SavedTime.
        radar.State().PausedPassedTime = engine::TimeSpan::FromMinutes(42);
        radar.State().OfflineRewardCellState["Coins_Res"] = 7;
        radar.SetCurrentAdType(game::OfflineRewardAdType::MultiplyX3);
        auto& login = first.Root().Resolve<game::LoginRewardModule>();
        ASSERT_FALSE(login.Configs().empty());
        const game::LoginRewardConfig& calendar = *login.Configs().front();
        // Has to be asked before ReceiveReward, which uses up the only open day; after the restart
        // the same question is answered with false.
        EXPECT_TRUE(login.HasUnclaimedRewards()) << "the first day unlocks at the first start";
        std::vector<game::AppliedRewardData> rewards;
        EXPECT_TRUE(login.ReceiveReward(0, calendar, rewards));
        // No configured calendar has this name; indexing creates the entry. It stands for progress
        // whose calendar has left the configuration and must not be dropped on reading.
        login.State().rewardsDailyLoginData["Calendar_Gone"].rewardsStates = {true, false};
        SaveOnPause(first);
    }
    MetaRootContext second({.dataFolder = folder.Path()});
    auto& speedUps = second.Root().Resolve<game::ChestSpeedUpModule>();
    EXPECT_TRUE(speedUps.State().IsSpeedUpAvailable);
    EXPECT_EQ(speedUps.State().SpeedUpsUsed, 2);
    EXPECT_EQ(second.Root().Resolve<game::ChestDropModifierModule>().State().DueTo, boostEnd);
    auto& radar = second.Root().Resolve<game::OfflineRewardModule>();
    EXPECT_EQ(radar.State().SavedTime, boostEnd);
    EXPECT_EQ(radar.PassedTime(), engine::TimeSpan::FromMinutes(42)) << "the frozen time";
    EXPECT_EQ(radar.State().OfflineRewardCellState.at("Coins_Res"), 7);
    EXPECT_EQ(radar.CurrentAdType(), game::OfflineRewardAdType::MultiplyX3);
    auto& login = second.Root().Resolve<game::LoginRewardModule>();
    // Fetched again from this root's module, since the reference used above belonged to the first
    // root.
    const game::LoginRewardConfig& calendar = *login.Configs().front();
    // Index 0 is the first day. The second value of the pair is its claimed mark, set by
    // ReceiveReward before the save.
    EXPECT_EQ(login.GetRewardState(calendar, 0), std::make_pair(true, true));
    EXPECT_FALSE(login.HasUnclaimedRewards()) << "one day a game day";
    // Asserted before the lookup with at(), which would throw on a missing key instead of giving
    // this message.
    ASSERT_EQ(login.State().rewardsDailyLoginData.count("Calendar_Gone"), 1u)
        << "an unknown calendar is kept";
    EXPECT_EQ(login.State().rewardsDailyLoginData.at("Calendar_Gone").rewardsStates,
              (std::vector<bool>{true, false}));
}
