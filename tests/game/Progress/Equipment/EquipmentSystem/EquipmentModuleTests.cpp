/*
 * Drives EquipmentModule through a small hand-made world and checks where an item ends up, which
 * slots are announced and what is refused. An item is either in the wallet or in a slot: equipping
 * takes it out of the first, unequipping or being replaced puts it back. The fixture registers
 * groups and experience rows, builds the world and then keeps pointers into it. Most tests make
 * parts with Own, act on the module, and compare the drained list of EquipmentChanged slots with
 * the expected order. Later tests cover the temporary set, the saved set's reports and parts whose
 * configuration is lost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "game/Data/Idle/Parts/EquipTypeExtensions.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "tests/game/Progress/Equipment/Support/EquipmentWorld.h"

namespace game {
namespace {

using equipment_test::Flat;

// A chair of one weapon slot and three gadget slots, and another of two weapon slots; a saw, two lamp
// groups' worth of gadgets and a pad.
struct EquipmentModuleTests : testing::Test {
    // Groups and rows are registered first, then Build is called, and only then are the module and
    // the event list taken from the world. Content added after Build would come too late for the
    // modules resolved here.
    EquipmentModuleTests() {
        // The star count selects the preset, and the preset's list of kinds decides the slots.
        // Tests therefore choose between the two chairs with the stars argument of Own.
        world.AddBodyGroup("Chair_Group", {{PartTier::Tier1, "Chair_T1"}},
                           {{"Chair_One",
                             PartTier::Tier1,
                             1,
                             {Flat(ParamType::MaxHealth, 100, 4)},
                             {PartType::Weapon, PartType::Gadget, PartType::Gadget, PartType::Gadget}},
                            {"Chair_Two",
                             PartTier::Tier1,
                             2,
                             {Flat(ParamType::MaxHealth, 100, 4)},
                             {PartType::Weapon, PartType::Weapon}}});
        world.AddWeaponGroup("Saw_Group", {{PartTier::Tier1, "Saw_T1"}},
                             {{"Saw_A", PartTier::Tier1, 1, {Flat(ParamType::Damage, 5, 4)}}});
        world.AddGadgetGroup("Lamp_Group", {{PartTier::Tier1, "Lamp_T1"}},
                             {{"Lamp_A", PartTier::Tier1, 1, {Flat(ParamType::Damage, 1, 4)}}});
        world.AddGadgetGroup("Fan_Group", {{PartTier::Tier1, "Fan_T1"}},
                             {{"Fan_A", PartTier::Tier1, 1, {Flat(ParamType::Damage, 1, 4)}}});
        world.AddGamepadGroup("Pad_Group", {{PartTier::Tier1, "Pad_T1"}},
                              {{"Pad_A", PartTier::Tier1, 1, {Flat(ParamType::Damage, 1, 4)}}});
        // Every kind gets a row for one and for two stars, which covers the two-star chair as
        // well. The thresholds are the same throughout, so levels do not depend on the kind of
        // part.
        for (PartType type : {PartType::Body, PartType::Weapon, PartType::Gadget, PartType::Gamepad}) {
            world.AddRow(type, PartTier::Tier1, 1, 10, {10, 20, 30});
            world.AddRow(type, PartTier::Tier1, 2, 10, {10, 20, 30});
        }
        world.Build();
        equipment = &world.Equipment();
        // This is the live list that events are added to, not a snapshot, which is why the pointer
        // can be kept and cleared between steps.
        changes = &world.Published<EquipmentChanged>();
    }
    std::shared_ptr<UnStackableGameResourceItem> Own(const std::string& group, std::int32_t stars = 1) {
        return world.Own(group, PartTier::Tier1, stars);
    }
    // The search goes by Guid, so a copy with the same Guid counts as the same item. The item
    // found is not needed, only whether there is one.
    bool InWallet(const UnStackableGameResourceItem& item) {
        std::shared_ptr<UnStackableGameResourceItem> found;
        return world.Wallet().TryGetByGuid(item.Guid, found);
    }
    // Returns the slots in the order they were announced and empties the list. Calling it and
    // ignoring the result throws away the events of the setup, so the next call shows only what
    // the tested step published.
    std::vector<EquipType> Changed() {
        std::vector<EquipType> slots;
        for (const EquipmentChanged& change : *changes) slots.push_back(change.equipType);
        changes->clear();
        return slots;
    }

    // The two pointers below refer to objects that belong to this world, so they are valid only as
    // long as it lives.
    equipment_test::EquipmentWorld world;
    EquipmentModule* equipment = nullptr;
    std::vector<EquipmentChanged>* changes = nullptr;
};

}  // namespace

TEST_F(EquipmentModuleTests, EquippingMovesTheItemOutOfTheWalletAnnouncesItAndReportsItsShownLevel) {
    auto& features = world.Published<FeatureChangeEvent>();
    auto saw = Own("Saw_Group");
    // Levels are stored from 0 and reported from 1, so the 2 set here must appear as 3 in the
    // analytics event.
    world.Upgrade().SetLevel(*saw->ItemData, 2);
    // This overload takes a Guid and finds the item in the wallet, so an unknown Guid is refused
    // at the end of the test. With the third argument left out, the event carries Animate as true.
    ASSERT_TRUE(equipment->Equip(EquipType::MainWeapon, saw->Guid));
    EXPECT_FALSE(InWallet(*saw));
    // Comparing the pointers shows that the slot shares the record, so experience or rarity
    // changed later through one holder is seen through the other.
    EXPECT_EQ(equipment->At(EquipType::MainWeapon)->ItemData, saw->ItemData)
        << "the record itself, not a copy";
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_TRUE((*changes)[0].Animate);
    EXPECT_EQ(features.size(), 1u);
    const auto& event = world.Analytics().Events.back();
    EXPECT_EQ(event.name, "ItemEquipped");
    EXPECT_EQ(event.values.at("UpgradeLevel"), AnalyticsValue(3)) << "level 2 shown from 1";
    EXPECT_EQ(event.parameters.at("ItemType"), "Weapon");
    EXPECT_EQ(event.parameters.at("Tier"), "Tier1");
    EXPECT_FALSE(equipment->Equip(EquipType::SecondWeapon, engine::Guid::NewGuid())) << "not in the wallet";
}

TEST_F(EquipmentModuleTests, AChairUnequipsEveryWeaponAndGadgetButKeepsTheGamepad) {
    auto saw = Own("Saw_Group");
    auto lamp = Own("Lamp_Group");
    auto pad = Own("Pad_Group");
    // The second weapon slot and the second gadget slot are used on purpose: code that cleared
    // only the first slot of each kind would leave these two filled. It also shows that Equip
    // needs no chair.
    ASSERT_TRUE(equipment->Equip(EquipType::SecondWeapon, saw, false));
    ASSERT_TRUE(equipment->Equip(EquipType::Gadget2, lamp, false));
    ASSERT_TRUE(equipment->Equip(EquipType::PartGamepad, pad, false));
    Changed();
    ASSERT_TRUE(equipment->Equip(EquipType::PartBody, Own("Chair_Group"), true));
    // The emptied slots are announced before the chair, so a listener that reacts to PartBody
    // already sees the old weapons and gadgets gone.
    EXPECT_EQ(Changed(),
              (std::vector<EquipType>{EquipType::SecondWeapon, EquipType::Gadget2, EquipType::PartBody}));
    EXPECT_TRUE(InWallet(*saw));
    EXPECT_TRUE(InWallet(*lamp));
    EXPECT_TRUE(equipment->IsEquipped(EquipType::PartGamepad));
    EXPECT_TRUE(equipment->Data().contains(EquipType::Gadget2)) << "the emptied slot keeps its key";
    EXPECT_FALSE(equipment->IsEquipped(EquipType::Gadget2));
}

TEST_F(EquipmentModuleTests, ATakenSlotGivesItsItemBackSilentlyAndAnItemCannotSitInTwoSlots) {
    auto first = Own("Saw_Group");
    auto second = Own("Saw_Group");
    ASSERT_TRUE(equipment->Equip(EquipType::MainWeapon, first, false));
    Changed();
    ASSERT_TRUE(equipment->Equip(EquipType::MainWeapon, second, false));
    // One event for the slot covers both the removal and the new item. Two events would make
    // listeners see the slot empty for a moment.
    EXPECT_EQ(Changed(), (std::vector<EquipType>{EquipType::MainWeapon}))
        << "no message of its own for the old one";
    EXPECT_TRUE(InWallet(*first));
    EXPECT_TRUE(equipment->Equip(EquipType::MainWeapon, second, false)) << "again into its own slot";
    EXPECT_FALSE(equipment->Equip(EquipType::SecondWeapon, second, false)) << "into a second one";
    auto chair = Own("Chair_Group");
    // A chair differs from a weapon here: putting the same weapon into its own slot again
    // succeeds, while the same chair is refused.
    ASSERT_TRUE(equipment->Equip(EquipType::PartBody, chair, false));
    Changed();
    EXPECT_FALSE(equipment->Equip(EquipType::PartBody, chair, false)) << "a chair already equipped";
    EXPECT_FALSE(equipment->Equip(EquipType::Gadget1, Own("Saw_Group"), false)) << "the slot does not fit";
    // The kind fits the slot, so the refusal cannot come from there. No group named Nothing was
    // registered, and the item was never put into the wallet.
    auto unknown = std::make_shared<UnStackableGameResourceItem>(
        engine::Guid::NewGuid(), std::make_shared<PartInventoryData>(
                                     "Nothing", PartType::Weapon, PartTier::Tier1, 1, "", RarityType::Common,
                                     IPartInventoryData::RarityIdMap{}, engine::DateTime()));
    EXPECT_FALSE(equipment->Equip(EquipType::MainWeapon, unknown, false));
    EXPECT_TRUE(Changed().empty()) << "refusals publish nothing";
}

TEST_F(EquipmentModuleTests, UnequippingKeepsTheKeyReturnsTheItemAndPublishesUnlessSilent) {
    auto saw = Own("Saw_Group");
    EXPECT_FALSE(equipment->UnEquip(EquipType::MainWeapon, false)) << "an empty slot";
    ASSERT_TRUE(equipment->Equip(EquipType::MainWeapon, saw, false));
    Changed();
    // The flag silences the event only; the item still goes back to the wallet.
    EXPECT_TRUE(equipment->UnEquip(EquipType::MainWeapon, true));
    EXPECT_TRUE(Changed().empty());
    EXPECT_TRUE(InWallet(*saw));
    // The key stays with an empty optional behind it, so code that reads Data must test the value
    // and not just look for the key.
    ASSERT_TRUE(equipment->Data().contains(EquipType::MainWeapon));
    EXPECT_FALSE(equipment->At(EquipType::MainWeapon).has_value());

    auto loaner = std::make_shared<UnStackableGameResourceItem>(*Own("Saw_Group"));
    // The copy needs its own Guid. With the old one, InWallet would find the saw it was copied
    // from and the check below would fail for the wrong reason.
    loaner->Guid = engine::Guid::NewGuid();
    loaner->Virtual = true;
    // PutInSlot places the item directly, which allows an item that was never in the wallet, as
    // temporary ones are.
    equipment->PutInSlot(EquipType::SecondWeapon, *loaner);
    EXPECT_TRUE(equipment->UnEquip(EquipType::SecondWeapon, false));
    EXPECT_FALSE(InWallet(*loaner)) << "a temporary item never enters the wallet";
    EXPECT_EQ(Changed(), (std::vector<EquipType>{EquipType::SecondWeapon}));
}

TEST_F(EquipmentModuleTests, TheChairsPresetDecidesTheSlotANewWeaponOrGadgetTakes) {
    EXPECT_EQ(equipment->GetEquipmentSlot(*Own("Saw_Group")), std::nullopt) << "no chair";
    ASSERT_TRUE(equipment->Equip(EquipType::PartBody, Own("Chair_Group", 1), false));
    ASSERT_TRUE(equipment->Equip(EquipType::MainWeapon, Own("Saw_Group"), false));
    // With a single weapon slot the taken slot is offered, so the new saw would replace the old
    // one.
    EXPECT_EQ(equipment->GetEquipmentSlot(*Own("Saw_Group")), EquipType::MainWeapon)
        << "one slot, taken or not";
    // No gadget is equipped yet, so the first of the three slots is the answer.
    EXPECT_EQ(equipment->GetEquipmentSlot(*Own("Lamp_Group")), EquipType::Gadget1);
    for (EquipType slot : {EquipType::Gadget1, EquipType::Gadget2, EquipType::Gadget3})
        ASSERT_TRUE(
            equipment->Equip(slot, Own(slot == EquipType::Gadget2 ? "Fan_Group" : "Lamp_Group"), false));
    // The three gadget slots are filled, so unlike the single weapon slot none is offered for
    // replacement, and the chair's preset has no fourth.
    EXPECT_EQ(equipment->GetEquipmentSlot(*Own("Fan_Group")), std::nullopt)
        << "Gadget4 lies beyond the chair's three";
    // The gamepad's slot does not come from the chair: neither preset lists a gamepad.
    EXPECT_EQ(equipment->GetEquipmentSlot(*Own("Pad_Group")), EquipType::PartGamepad);
    // The lamp asked about is a new item that sits in no slot. The answer is still true because
    // the comparison goes by group and not by Guid.
    EXPECT_TRUE(equipment->PartAlreadyEquipped(
        dynamic_cast<const IPartInventoryData&>(*Own("Lamp_Group")->ItemData), PartType::Gadget));
    EXPECT_FALSE(equipment->PartAlreadyEquipped(
        dynamic_cast<const IPartInventoryData&>(*Own("Pad_Group")->ItemData), PartType::Gamepad));
    // A kind the method does not know raises an exception, so a bad value is not mistaken for a
    // part that is not equipped.
    EXPECT_THROW(
        equipment->PartAlreadyEquipped(dynamic_cast<const IPartInventoryData&>(*Own("Pad_Group")->ItemData),
                                       static_cast<PartType>(7)),
        engine::ArgumentException);
}

TEST_F(EquipmentModuleTests, TheStartAfterSignInPutsLaterGadgetsOfAGroupAlreadyEquippedBackIntoTheWallet) {
    auto lamp = Own("Lamp_Group");
    auto fan = Own("Fan_Group");
    auto secondLamp = Own("Lamp_Group");
    ASSERT_TRUE(equipment->Equip(EquipType::Gadget1, lamp, false));
    ASSERT_TRUE(equipment->Equip(EquipType::Gadget2, fan, false));
    ASSERT_TRUE(equipment->Equip(EquipType::Gadget4, secondLamp, false)) << "equip does not look at groups";
    Changed();
    // Going through the slots in order, Gadget1 keeps its lamp, Gadget2 holds the only fan, and
    // Gadget4 repeats the lamp group and is emptied.
    equipment->Start();
    EXPECT_TRUE(Changed().empty()) << "silently";
    EXPECT_TRUE(equipment->IsEquipped(EquipType::Gadget1));
    EXPECT_TRUE(equipment->IsEquipped(EquipType::Gadget2));
    EXPECT_FALSE(equipment->IsEquipped(EquipType::Gadget4));
    EXPECT_TRUE(InWallet(*secondLamp));
}

TEST_F(EquipmentModuleTests, SwitchingSetsAnnouncesTheChairThenEverySlotOfASetWithAChair) {
    ASSERT_TRUE(equipment->Equip(EquipType::PartBody, Own("Chair_Group"), false));
    Changed();
    equipment->ChangeEquipment(EquipmentModule::EquipSetUpType::PlayerMain, true);
    EXPECT_TRUE(Changed().empty()) << "already the player's own";
    // The temporary set is filled before the switch, so it already holds its saw when it becomes
    // current.
    equipment->UpdateTempEquipment({{EquipType::MainWeapon, *Own("Saw_Group")}});
    equipment->ChangeEquipment(EquipmentModule::EquipSetUpType::CollabTemp, true);
    EXPECT_TRUE(Changed().empty()) << "a temporary set without a chair";
    EXPECT_EQ(equipment->CurrentEquipmentType(), EquipmentModule::EquipSetUpType::CollabTemp);
    EXPECT_TRUE(equipment->IsEquipped(EquipType::MainWeapon));
    // The second argument asks about the saved set, whichever set is current. Without it the
    // answer would come from the temporary set, which has no chair.
    EXPECT_TRUE(equipment->IsEquipped(EquipType::PartBody, true)) << "the saved set is kept";
    equipment->ChangeEquipment(EquipmentModule::EquipSetUpType::PlayerMain, false);
    const std::vector<EquipType> announced = Changed();
    // One event for the chair plus sixteen slot values make 17. PartBody comes twice, first at
    // index 0 and again at index 11 in its own place among the values, so a listener must cope
    // with a repeat.
    ASSERT_EQ(announced.size(), 17u) << "PartBody, then every slot value but None";
    EXPECT_EQ(announced[0], EquipType::PartBody);
    EXPECT_EQ(announced[1], EquipType::MainWeapon);
    EXPECT_EQ(announced[11], EquipType::PartBody);
    EXPECT_EQ(announced[16], EquipType::PetAD);
    // The player's set held only a chair, so the temporary saw must not have stayed behind in it.
    EXPECT_FALSE(equipment->IsEquipped(EquipType::MainWeapon));
}

TEST_F(EquipmentModuleTests, TheSavedSetReportsItsPartsRaritiesAndExperience) {
    auto saw = Own("Saw_Group");
    dynamic_cast<IPartInventoryData&>(*saw->ItemData).AddExp(15);
    dynamic_cast<IPartInventoryData&>(*saw->ItemData).SetRarityGrade(RarityType::Epic);
    ASSERT_TRUE(equipment->Equip(EquipType::MainWeapon, saw, false));
    ASSERT_TRUE(equipment->Equip(EquipType::PartGamepad, Own("Pad_Group"), false));
    // The pad has no experience, so the sum is the saw's 15 alone. The rarities below follow the
    // slots, weapon before gamepad.
    EXPECT_EQ(equipment->GetPartsCumulativeExperience(), 15);
    EXPECT_EQ(equipment->GetPartsRarities(), (std::vector<RarityType>{RarityType::Epic, RarityType::Common}));
    const auto real = equipment->TryGetPartInRealEquipment(EquipType::MainWeapon);
    ASSERT_TRUE(real.has_value());
    // DefId is the id of the tier's definition, Saw_T1, and not the id of its group, Saw_Group.
    EXPECT_EQ(real->DefId, "Saw_T1");
    EXPECT_EQ(equipment->GetPetsSlot(false), std::make_pair(0, 3));
    EXPECT_TRUE(EquipTypeExtensions::IsEquipment(EquipType::PartGamepad));
    EXPECT_FALSE(EquipTypeExtensions::IsPet(EquipType::PetAD));
    EXPECT_FALSE(EquipTypeExtensions::IsWeapon(EquipType::None));
}

// A saved part whose definition, preset or row is gone stays where it was saved, in its slot and in the
// wallet, but no battle or listing takes it.
TEST_F(EquipmentModuleTests, APartWhoseConfigurationIsGoneStaysSavedButOutOfTheSetAndTheListings) {
    auto saw = Own("Saw_Group");
    auto lamp = Own("Lamp_Group");
    auto spare = Own("Saw_Group");
    ASSERT_TRUE(equipment->Equip(EquipType::MainWeapon, saw, false));
    ASSERT_TRUE(equipment->Equip(EquipType::Gadget1, lamp, false));
    // The parts are marked after equipping, and the mark reaches the equipped one because the slot
    // shares the same ItemData.
    dynamic_cast<PartInventoryData&>(*saw->ItemData).MarkUnusable();
    dynamic_cast<PartInventoryData&>(*spare->ItemData).MarkUnusable();

    // IsEquipped is true for this slot while PartIn gives null, so code that needs the part has to
    // check the pointer and not the slot.
    EXPECT_EQ(equipment->PartIn(EquipType::MainWeapon), nullptr);
    EXPECT_TRUE(equipment->GetWeaponParts().empty());
    ASSERT_EQ(equipment->GetGadgetParts().size(), 1u) << "the usable part still counts";
    ASSERT_TRUE(equipment->IsEquipped(EquipType::MainWeapon)) << "kept in its slot";
    EXPECT_EQ(equipment->Data().at(EquipType::MainWeapon)->Guid, saw->Guid);

    std::shared_ptr<UnStackableGameResourceItem> kept;
    EXPECT_TRUE(world.Wallet().TryGetByGuid(spare->Guid, kept)) << "kept in the wallet";
    // Resources without an inventory item have a null inventoryData, so it is tested before its
    // Guid is read.
    for (const ResourceData& listed : world.Wallet().GetAllResources())
        EXPECT_FALSE(listed.inventoryData && listed.inventoryData->Guid == spare->Guid);
}

}  // namespace game
