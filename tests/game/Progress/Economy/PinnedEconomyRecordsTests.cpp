/*
 * Builds one filled state object for each kind of economy record and hands it to ExpectPinned,
 * which the base fixture supplies, to be held against the form kept for it. The values are chosen
 * to cover the forms a record can take: zero, negative and 64-bit numbers, empty slots, nested
 * items under type tags, and ids shared between maps. Nothing here runs the modules that own these
 * states; the tests fill the fields directly. One test also reads a wallet back, to check a flag
 * that must not survive saving.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Guid.h"
#include "game/Data/Idle/Chests/ChestInventoryData.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Data/Poi/PoiShowModuleState.h"
#include "game/Progress/Customization/CustomizationState.h"
#include "game/Progress/Economy/Shop/ShopModuleState.h"
#include "game/Progress/Equipment/Collectables/CollectablesState.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModuleState.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsState.h"
#include "game/Progress/Equipment/LootBox/LootBoxModuleState.h"
#include "game/Progress/GameResources/GameResourceRefundState.h"
#include "game/Progress/GameResources/GameResourcesInstaller.h"
#include "game/Progress/GameResources/GameResourcesState.h"
#include "game/Progress/GameResources/UnSeenGameResourcesState.h"
#include "game/Progress/IdleMetaChests/IdleMetaChestsState.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticState.h"
#include "game/Progress/Pets/PetSkinsModuleState.h"
#include "game/Progress/PlayerInfo/PlayerInfoState.h"
#include "game/Utils/Installation/FeatureTypes.h"
#include "tests/game/Core/App/Meta/Support/PinnedRecordsTest.h"

// The economy's saved records as they are written, kept beside the save folders: a change of a field
// name, a type tag or a number's form shows here before a player's save stops reading.
namespace game {

namespace {

// The constructor registers the game resource types before a test body runs, so the item records
// of the wallet and the equipment are known to the serializer by the time they are written.
class PinnedEconomyRecordsTests : public meta_test_support::PinnedRecordsTest {
protected:
    PinnedEconomyRecordsTests() {
        FeatureTypes types;
        GameResourcesInstaller::RegisterGameResourcesTypes(types);
    }
    // A fixed UTC moment instead of the current time: it is written into the records, so a
    // changing value would make the pinned text differ on each run.
    const engine::DateTime received{2024, 5, 6, 12, 30, 0, engine::DateTimeKind::Utc};
};

}  // namespace

TEST_F(PinnedEconomyRecordsTests, TheWalletKeepsZeroBalances64BitAmountsAndItemsUnderTheirTags) {
    GameResourcesState wallet;
    // 5'000'000'120 lies above the unsigned 32-bit limit of 4'294'967'295, so a narrowed amount
    // would show at once. The crystals entry shows that a balance of 0 stays in the record instead
    // of being left out.
    wallet.ResourcesData = {{"Coins_Res", 5'000'000'120}, {"Crystals_Res", 0}, {"TicketSkip_Res", 1}};
    auto part =
        std::make_shared<PartInventoryData>("Saw_T2", PartType::Weapon, PartTier::Tier2, 1, "Default",
                                            RarityType::Rare, std::map<RarityType, std::string>{}, received);
    // The guids in these tests are parsed from literals rather than generated, because they are
    // part of the text that is compared.
    wallet.UnStackableResourcesData.push_back(std::make_shared<UnStackableGameResourceItem>(
        engine::Guid::Parse("6f1c2a0e-4b7d-4c1e-9a3b-0d5e7f8a9b10"), part));
    wallet.UnStackableResourcesData.push_back(std::make_shared<UnStackableGameResourceItem>(
        engine::Guid::Parse("0a0b0c0d-1111-2222-3333-444455556666"),
        std::make_shared<PetInventoryData>("Dog", false, received)));
    // The chest is kept in its own variable because the wallet stores the same shared object.
    // Setting Virtual on it further down therefore changes the item inside the wallet.
    auto chest = std::make_shared<UnStackableGameResourceItem>(
        engine::Guid::Parse("99999999-8888-7777-6666-555544443333"),
        std::make_shared<ChestInventoryData>("Chest_Timed"));
    wallet.UnStackableResourcesData.push_back(chest);
    ExpectPinned(wallet);

    // A virtual copy is never written as one.
    chest->Virtual = true;
    // The chest was pushed last, so back() is the item whose flag was set. It was Virtual when
    // written and must come back as false, while the item itself is still present in the list.
    const auto read = meta.Serializer().Deserialize<GameResourcesState>(meta.Serializer().Serialize(wallet));
    EXPECT_FALSE(read.UnStackableResourcesData.back()->Virtual);
}

TEST_F(PinnedEconomyRecordsTests, TheBookkeepingRecordsOfUnseenItemsAndRefunds) {
    UnSeenGameResourcesState unseen;
    unseen.NewResources = {engine::Guid::Parse("6f1c2a0e-4b7d-4c1e-9a3b-0d5e7f8a9b10")};
    unseen.UnlockedTabs = {InventoryTabType::StorageView, InventoryTabType::PetsView};
    unseen.Pets = {"Dog"};
    unseen.PetsInfos = {{"Dog", {1, 2, 2}}};
    // One collection is true and one false, so both values of the flag appear in the record.
    unseen.Collections = {{"Set_1", true}, {"Set_2", false}};
    ExpectPinned(unseen);

    GameResourceRefundState refund;
    // A refund amount may be negative, and its sign belongs to the pinned form.
    refund.Refund = {{"TreeProgressionCoins_Res", -100}};
    ExpectPinned(refund);
}

TEST_F(PinnedEconomyRecordsTests, TheLevelProgressTheNameAndTheShownMarkers) {
    LevelPassStatisticState progress;
    // "Level_1" and "Level_1#3" are separate keys with their own numbers; the suffix is part of
    // the key and must be written unchanged.
    progress.Data = {{"Main", 19}, {"GoldRushRes", 800}, {"Level_1", 2}, {"Level_1#3", 1}};
    ExpectPinned(progress);

    PlayerInfoState player;
    player.playerInfoData.playerName = "Iron Seat";
    ExpectPinned(player);

    PoiShowModuleState poi;
    // Each of the three sets gets a different id, so two sets written under each other's names
    // could not pass unnoticed.
    poi.ShownPoiForInteraction = {"EnhancementHelper"};
    poi.ShownPoiPerDay = {"DailyOffers"};
    poi.ShownPoiPerSession = {"BundleOffersModule"};
    ExpectPinned(poi);
}

TEST_F(PinnedEconomyRecordsTests, TheShopsCountersByItemId) {
    ShopModuleState shop;
    // Ad3 has a count of 0 here but also appears in the ad maps and the purchase times below. The
    // maps are independent of each other, and an entry of 0 is kept.
    shop.purchasesCount = {{"CrystalPack", 2}, {"Ad3", 0}};
    shop.adWatchedCount = {{"Ad3", 5}};
    shop.adRemainedCount = {{"Ad3", 1}};
    // DateTime::MinValue stands beside an ordinary date, so the lowest date the type can hold is
    // pinned in its written form too.
    shop.lastPurchaseTime = {{"CrystalPack", received}, {"Ad3", engine::DateTime::MinValue}};
    shop.freeReceivedCount = {{"DailyGift", 1}};
    shop.resettablePurchaseCount = {{"DailySteps", 2}};
    shop.resettableWeeklyPurchaseCount = {{"WeeklySteps", 1}};
    shop.resettableMonthlyPurchaseCount = {{"MonthlySteps", 3}};
    shop.anyRealPurchase = true;
    shop.LastTimeCheck = received;
    ExpectPinned(shop);
}

// A chair under its own type tag, a gadget of a hard tier with its rarity entries (tiers and rarities as
// numbers, the entries keyed by rarity name) and an emptied slot as null.
TEST_F(PinnedEconomyRecordsTests, TheEquipmentBySlotNameWithAnEmptiedSlotAsNull) {
    EquipmentModuleState equipment;
    // Common has no entry among these ids. The chair below passes an empty map instead, so the
    // record covers both a filled and an empty set of rarity entries.
    const std::map<RarityType, std::string> ids = {{RarityType::Uncommon, "Lamp_U"},
                                                   {RarityType::Rare, "Lamp_R"},
                                                   {RarityType::Epic, "Lamp_E"},
                                                   {RarityType::Legendary, "Lamp_L"},
                                                   {RarityType::Ultimate, "Lamp_X"}};
    auto chair = std::make_shared<BodyPartInventoryData>("Chair_T2", PartType::Body, PartTier::Tier2, 2,
                                                         "ClassicChair_Tier2_S2", RarityType::Common,
                                                         std::map<RarityType, std::string>{}, received, 30);
    auto gadget = std::make_shared<PartInventoryData>("Lamp_H1", PartType::Gadget, PartTier::HardTier1, 3,
                                                      "Lamp_A", RarityType::Epic, ids, received);
    equipment.equippedItems[EquipType::PartBody] =
        UnStackableGameResourceItem(engine::Guid::Parse("6f1c2a0e-4b7d-4c1e-9a3b-0d5e7f8a9b10"), chair);
    equipment.equippedItems[EquipType::Gadget1] =
        UnStackableGameResourceItem(engine::Guid::Parse("0a0b0c0d-1111-2222-3333-444455556666"), gadget);
    // Assigning nullopt keeps the slot's key in the map with no item under it, which differs from
    // a slot that was never touched and has no key.
    equipment.equippedItems[EquipType::SecondWeapon] = std::nullopt;
    ExpectPinned(equipment);
}

TEST_F(PinnedEconomyRecordsTests, TheChestQueueWithAnEmptySlotAndALockedOne) {
    IdleMetaChestsState chests;
    // The position in the list matters: the empty slot sits between two filled ones and must keep
    // its place. The first number needs 64 bits, and the last slot pairs an empty guid with -1.
    chests.Chests = {
        ChestState{engine::Guid::Parse("99999999-8888-7777-6666-555544443333"), 638'506'000'000'000'000},
        std::nullopt, ChestState{engine::Guid{}, -1}};
    chests.ChestCounts = {{"lose", 2}};
    chests.TotalChestOpenedCount = 7;
    ExpectPinned(chests);
}

TEST_F(PinnedEconomyRecordsTests, TheLootBoxStatesWithTheOlderMapsWrittenEmpty) {
    LootBoxModuleState boxes;
    // Only this map is filled. The three numbers of the second box all differ, so a swap of two
    // fields would change the record.
    boxes.LootBoxesStates = {{"LootBox_Common", {0, 1, 0}}, {"LootBox_Gacha", {2, 3, 41}}};
    ExpectPinned(boxes);
}

TEST_F(PinnedEconomyRecordsTests, TheCollectedPiecesTheOwnedLookAndTheLockedParts) {
    CollectablesState collectables;
    collectables.Collections = {{"CollectableSet_Pirates", 2}, {"CollectableSet_Rave", 0}};
    ExpectPinned(collectables);

    CustomizationState look;
    look.UnlockedAvatars = {"Avatar_Default", "Avatar_Pirate"};
    look.UnlockedFrames = {"Frame_Default"};
    look.CurrentAvatar = "Avatar_Pirate";
    look.CurrentFrame = "Frame_Default";
    look.UnseenAvatars = {"Avatar_Pirate"};
    ExpectPinned(look);

    LockedPartsState locked;
    locked.DontShowInfoPopUp = true;
    locked.LockedParts = {engine::Guid::Parse("6f1c2a0e-4b7d-4c1e-9a3b-0d5e7f8a9b10")};
    ExpectPinned(locked);
}

// A pet's skins by id with their levels and spare tokens; a pet that wears no skin yet writes null.
TEST_F(PinnedEconomyRecordsTests, ThePetSkinsByPetWithLevelsTokensAndTheWornSkin) {
    PetSkinsModuleState skins;
    // operator[] creates the pet's entry on first use. Pet_Cat below never gets a SelectedSkin,
    // which is what leaves its worn skin unset in the record.
    skins.PetSkinCollection["Pet_Doge"].SkinsState = {{"Skin_DogeBase", PetSkinState{1, 0}},
                                                      {"Skin_DogeGold", PetSkinState{0, 3}}};
    skins.PetSkinCollection["Pet_Doge"].SelectedSkin = "Skin_DogeBase";
    skins.PetSkinCollection["Pet_Cat"].SkinsState = {{"Skin_CatStar", PetSkinState{2, 7}}};
    ExpectPinned(skins);
}

}  // namespace game
