/*
 * Plays the inventory screens end to end: input scripts tap through a running meta scene, and the
 * checks read both the widgets and the modules behind them. Parts made from definitions go into
 * the wallet, the storage grid shows them, and taps or direct view calls move them to equipment or
 * recycling slots. The fixture counts the messages before and after a stat change, which lets a
 * test tell an equip that was tried from one that never began. The window and view pointers stay
 * null until OpenInventory has run, so it has to come before the first check on a screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Player/EquipmentEnergy.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Contexts/IdleMetaContext.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Data/Idle/Parts/PartInventoryData.h"
#include "game/Data/Idle/Parts/PartStat.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"
#include "game/UI/Inventory/CollectablesGrid.h"
#include "game/UI/Inventory/CollectablesInfoView.h"
#include "game/UI/Inventory/GameResourceInventoryElement.h"
#include "game/UI/Inventory/InventoryDefaultView.h"
#include "game/UI/Inventory/InventorySortingOptions.h"
#include "game/UI/Inventory/InventoryTabs.h"
#include "game/UI/Inventory/InventoryUpgradeView.h"
#include "game/UI/Inventory/InventoryWindow.h"
#include "game/UI/Inventory/PartInfoWindow.h"
#include "tests/game/Contexts/Support/MetaRootContext.h"

namespace {

using namespace game;

// The inventory screens in the shipped meta scene after a first launch, tapped by input scripts as a
// player would; the developer console's service adds the parts.
class InventoryScreensTests : public ::testing::Test {
protected:
    // The hub has to be open first, because the meta container is taken from the IdleMetaContext
    // object found in its scenes. Equipment and wallet come from the root container instead. Both
    // counters run from here on, so the numbers expected in the tests are totals, not counts since
    // the last step.
    InventoryScreensTests() {
        context.OpenHub();
        engine::SceneSystem& scenes = context.World().Engine().Scenes();
        meta = &scenes.FindFirstObjectOfType<IdleMetaContext>()->GetContainer();
        equipment = &context.Root().Resolve<EquipmentModule>();
        wallet = &context.Root().Resolve<GameResourcesModule>();
        before = meta->Resolve<engine::ISubscriber<BeforeStatChanged>>().Subscribe(
            [this](const BeforeStatChanged&) { ++beforeCount; });
        after = meta->Resolve<engine::ISubscriber<AfterStatChanged>>().Subscribe(
            [this](const AfterStatChanged&) { ++afterCount; });
    }

    // Each pass makes a new part instead of adding one part several times, so a count of 2 gives
    // two separate entries: the first test finds two of them in the grid.
    void AddParts(std::string_view group, int count) {
        for (int i = 0; i < count; ++i) wallet->Add(MakePart(group), "test");
    }
    // Builds a part but puts it nowhere; the caller decides whether it goes to the wallet,
    // straight into a slot, or only into a ResourceData. The returned pointer is worth keeping:
    // some tests later find the wallet's entry by comparing it with ItemData.
    std::shared_ptr<IInventoryData> MakePart(std::string_view group, RarityType rarity = RarityType::Common) {
        const auto& tiers = meta->Resolve<IDefinitionsProvider>().Get<PartTiersGroup>(group);
        std::shared_ptr<IInventoryData> part = meta->Resolve<PartsModule>().ToUnStackableInventoryData(
            tiers, PartTier::Tier1, 1, rarity, std::map<RarityType, std::string>(), false);
        // Throwing ends the test at this point with the group's name in the message, where a null
        // part would only show up later, far from its cause.
        if (!part) throw std::runtime_error("no part of " + std::string(group));
        return part;
    }
    // Opens the page through the navigation tap, waits some frames, then finds the window and
    // takes its default view. A test that wants parts in the grid from the start adds them before
    // this call.
    void OpenInventory() {
        Play("tap Tabs/Inventory\nwait 3 frames");
        window = context.World().Engine().Scenes().FindFirstObjectOfType<InventoryWindow>();
        ASSERT_NE(window, nullptr);
        view = window->_defaultInventoryView.Get();
    }
    // An empty result means that the whole script ran. Otherwise the failure is printed together
    // with the script, since a test may play several. The assertion is fatal for this helper
    // alone: it returns to the caller, and the test is marked as failed.
    void Play(std::string_view lines) {
        const std::string failure = context.PlayScript(lines, "inventory", 600);
        ASSERT_TRUE(failure.empty()) << failure << "\n" << lines;
    }
    EquipmentSlot* SlotWidget(EquipType type) const {
        for (EquipmentSlot* slot : view->Slots())
            if (slot->Slot() == type) return slot;
        return nullptr;
    }
    // Walks the content by index and asks for the cell at each place. A place without a cell is
    // passed over and counts as not pulsing.
    int PulsingCells() const {
        int pulsing = 0;
        GameResourcesGrid& grid = *window->_grid.Get();
        for (int i = 0; i < static_cast<int>(grid.CachedContent().size()); ++i)
            if (GameResourceInventoryElement* cell = grid.CellAt(i); cell && cell->IsHighlighted()) ++pulsing;
        return pulsing;
    }
    // The wallet's part at that place of the storage grid.
    ResourceData Shown(int index) const {
        // Returns a copy, which stays usable after the grid changes. at() throws std::out_of_range
        // for a place past the content, and for a negative index too, since the cast turns it into
        // a huge number.
        return window->_grid.Get()->CachedContent().at(static_cast<std::size_t>(index));
    }

    // Declared first and therefore destroyed last: the subscriptions further down go before the
    // scene and containers they were taken from. Moving it below them would turn that order round.
    root_test_support::MetaRootContext context;
    engine::Container* meta = nullptr;
    EquipmentModule* equipment = nullptr;
    GameResourcesModule* wallet = nullptr;
    InventoryWindow* window = nullptr;
    InventoryDefaultView* view = nullptr;
    engine::Subscription before;
    engine::Subscription after;
    int beforeCount = 0;
    int afterCount = 0;
};

// Follows two parts of one group. The first goes from the grid into a slot, taking the grid from 2
// entries to 1 and both counters from 0 to 1. The second leads only to a choice of slot, and the
// before counter is still 1 at the end.
TEST_F(InventoryScreensTests, EquipPutsAGadgetInTheFirstFreeSlotAndASecondOfItsGroupOnlyLightsThatSlot) {
    AddParts("Coke_Group", 2);
    OpenInventory();
    ASSERT_EQ(window->_grid.Get()->CachedContent().size(), 2u);
    // The later check that the part went to Gadget1 proves something only if that slot was empty
    // before.
    ASSERT_FALSE(equipment->IsEquipped(EquipType::Gadget1));

    Play(
        "tap PartCell0\nwait 2 frames\n"
        "tap \"PartInfoWindow(Clone)/Panel/Buttons/PartInfoEquip\"\nwait 3 frames");
    ASSERT_TRUE(equipment->IsEquipped(EquipType::Gadget1));
    // One equip gives exactly one message before and one after; a second pair would mean that a
    // single tap announced the change twice.
    EXPECT_EQ(beforeCount, 1);
    EXPECT_EQ(afterCount, 1);
    EXPECT_EQ(window->_grid.Get()->CachedContent().size(), 1u) << "the equipped part left the grid";
    EXPECT_FALSE(view->IsSelecting());

    // The second gadget of the group cannot go to a slot at once: the slot selection lights only the
    // slot of the same group's gadget, and only its cell pulses.
    Play(
        "tap PartCell0\nwait 2 frames\n"
        "tap \"PartInfoWindow(Clone)/Panel/Buttons/PartInfoEquip\"\nwait 3 frames");
    ASSERT_TRUE(view->IsSelecting());
    EXPECT_EQ(PulsingCells(), 1);
    // Comparing for equality on every slot catches both mistakes: Gadget1 not offered, and some
    // other slot offered as well. The slot's number is printed to show which one failed.
    for (EquipmentSlot* slot : view->Slots())
        EXPECT_EQ(slot->CanTakeChosenPart(), slot->Slot() == EquipType::Gadget1)
            << static_cast<int>(slot->Slot());
    EXPECT_TRUE(view->_blockerBtn.Get()->GetObject().ActiveSelf());

    // The blocker leaves the selection; nothing was equipped meanwhile.
    Play("tap InventoryWindow/Contents/StorageView/Blocker\nwait 2 frames");
    EXPECT_FALSE(view->IsSelecting());
    EXPECT_EQ(PulsingCells(), 0);
    // Still the 1 from the first equip, so neither entering nor leaving the selection announced a
    // stat change.
    EXPECT_EQ(beforeCount, 1);
    // The streamed text is evaluated only when the check fails, that is when the list has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

// Here the refusal comes before a stat change is announced, unlike the module's refusal in the
// next test: the before counter stays at 0. The weapon must still be in its own slot, with the
// target slot as it was and nothing added to the wallet.
TEST_F(InventoryScreensTests, AMoveThatTheEnergyRefusesLeavesThePartInItsSlot) {
    OpenInventory();
    std::optional<UnStackableGameResourceItem> weapon = equipment->At(EquipType::MainWeapon);
    ASSERT_TRUE(weapon);
    // A set already over its energy: a heavy gadget put in silently.
    std::shared_ptr<IInventoryData> heavy = MakePart("Coke_Group");
    // This one stat of 500 is the whole load; the check on HasEnoughEnergy further down confirms
    // that it is enough to tip the set over.
    dynamic_cast<IPartInventoryData&>(*heavy).SetLevelStats({PartStat{ParamType::NegativeEnergy, {500.0f}}},
                                                            0);
    // Goes to the equipment module directly, past the view and the wallet. It raises no message
    // before a stat change, as the counter of 0 at the end shows, and the energy limit does not
    // stop it.
    equipment->PutInSlot(EquipType::Gadget1, UnStackableGameResourceItem(engine::Guid::NewGuid(), heavy));

    GameResourceBase* definition = nullptr;
    ASSERT_TRUE(meta->Resolve<IDefinitionsProvider>().TryGet<GameResourceBase>(weapon->ItemData->DefId(),
                                                                               definition));
    // The copied item keeps the weapon's Guid, by which the checks below recognise it in a slot or
    // in the wallet.
    const ResourceData part(definition, 1, false, std::make_shared<UnStackableGameResourceItem>(*weapon),
                            true);
    view->SetForEquip(part);
    // Picks the first slot that takes the chosen part and is not the one it sits in. This has to
    // come after SetForEquip, which chooses the part that CanTakeChosenPart answers for. None
    // means that there is no such slot, and the assertion below then stops the test.
    const EquipType target = [&] {
        for (EquipmentSlot* slot : view->Slots())
            if (slot->CanTakeChosenPart() && slot->Slot() != EquipType::MainWeapon) return slot->Slot();
        return EquipType::None;
    }();
    ASSERT_NE(target, EquipType::None) << "the chair offers another weapon slot";
    // Checks the setup, not the screen: with enough energy the move below could go through, and
    // the test would say nothing about a refusal.
    ASSERT_FALSE(meta->Resolve<EquipmentEnergy>().HasEnoughEnergy(
        EquipType::Gadget2, dynamic_cast<const IPartInventoryData*>(weapon->ItemData.get()),
        *context.World().Engine().Scenes().FindFirstObjectOfType<PlayerMeta>()))
        << "the set is over its energy";
    // Read before the click, since the slot may be empty or filled. Both cases are compared
    // afterwards: the same emptiness and, where there was a part, the same Guid.
    const std::optional<UnStackableGameResourceItem> previous = equipment->At(target);
    view->OnClickEquipmentSlot(target);

    ASSERT_TRUE(equipment->At(EquipType::MainWeapon));
    EXPECT_EQ(equipment->At(EquipType::MainWeapon)->Guid, weapon->Guid) << "the weapon stayed where it was";
    EXPECT_EQ(equipment->At(target).has_value(), previous.has_value());
    if (previous && equipment->At(target)) {
        EXPECT_EQ(equipment->At(target)->Guid, previous->Guid);
    }
    EXPECT_TRUE(view->IsSelecting()) << "the selection stays on after the warning";
    EXPECT_TRUE(view->_energyPopupWarning.Get()->ActiveSelf());
    EXPECT_EQ(beforeCount, 0);
    std::shared_ptr<UnStackableGameResourceItem> inWallet;
    EXPECT_FALSE(wallet->TryGetByGuid(weapon->Guid, inWallet))
        << "the weapon did not fall back into the wallet";
}

// One message before and one after are expected although nothing gets equipped. The announcement
// comes ahead of the module's answer, so the closing message has to follow on the refused path
// too; a listener that waits for it would otherwise be left waiting.
TEST_F(InventoryScreensTests, AnEquipTheModuleRefusesStillClosesTheStatChange) {
    AddParts("Coke_Group", 1);
    OpenInventory();
    const ResourceData gadget = Shown(0);
    view->SetForEquip(gadget);
    // A gadget does not fit the gamepad's slot: the module refuses.
    view->OnClickEquipmentSlot(EquipType::PartGamepad);
    EXPECT_EQ(beforeCount, 1);
    EXPECT_EQ(afterCount, 1);
    EXPECT_TRUE(view->IsSelecting()) << "a refused equip keeps the selection";
    std::shared_ptr<UnStackableGameResourceItem> inWallet;
    // The refused part must not get lost on the way: its Guid is still found in the wallet.
    EXPECT_TRUE(wallet->TryGetByGuid(gadget.inventoryData->Guid, inWallet));
}

// SelectItem's result is followed through four cases: true for a part put into the empty main
// slot, false for an equipped part, false for a gamepad, and false again when the main part is
// tapped a second time. So false means "not selected now", whether by refusal or by deselection.
TEST_F(InventoryScreensTests, TheUpgradeTabRefusesEquippedAndGamepadPartsAndAutoRecycleTakesTheWeakest) {
    AddParts("Coke_Group", 3);
    OpenInventory();
    window->SwitchInventoryView(InventoryTabType::UpgradeView);
    context.World().Frames(2);
    InventoryUpgradeView& upgrade = *window->GetObject().GetComponentInChildren<InventoryUpgradeView>(false);
    // A copy, so the entries picked from it do not change while the calls below alter the
    // selection.
    const std::vector<ResourceData> shown = window->_grid.Get()->CachedContent();
    std::optional<ResourceData> equippedPart;
    // A spare gamepad, not equipped.
    GameResourceBase* gamepadDefinition = nullptr;
    // This part is never added to the wallet, so it is not one of the entries copied above; its
    // ResourceData is put together by hand with a new Guid.
    std::shared_ptr<IInventoryData> gamepadRecord = MakePart("BasicGamepad_Group");
    ASSERT_TRUE(meta->Resolve<IDefinitionsProvider>().TryGet<GameResourceBase>(gamepadRecord->DefId(),
                                                                               gamepadDefinition));
    const std::optional<ResourceData> gamepad(
        ResourceData(gamepadDefinition, 1, false,
                     std::make_shared<UnStackableGameResourceItem>(engine::Guid::NewGuid(), gamepadRecord)));
    std::vector<ResourceData> spare;
    // The first equipped entry is kept for the refusal check, and later equipped ones fit neither
    // branch. Unequipped parts count as spare unless they are gamepads, which the tab refuses.
    for (const ResourceData& item : shown) {
        const auto* part = dynamic_cast<const IPartInventoryData*>(item.inventoryData->ItemData.get());
        if (item.equipped && !equippedPart)
            equippedPart = item;
        else if (!item.equipped && part->Type() != PartType::Gamepad)
            spare.push_back(item);
    }
    ASSERT_TRUE(equippedPart);
    ASSERT_GE(spare.size(), 3u);
    EXPECT_TRUE(shown.front().equipped) << "the equipped parts come first on the upgrade tab";

    ASSERT_TRUE(upgrade.SelectItem(spare[0])) << "any part goes to the empty main slot";
    EXPECT_FALSE(upgrade.SelectItem(*equippedPart));
    EXPECT_TRUE(upgrade._equippedWarning.Get()->ActiveSelf());
    // A spare gamepad is refused with its own toast, which replaces the other.
    EXPECT_FALSE(upgrade.SelectItem(*gamepad));
    EXPECT_TRUE(upgrade._gamepadWarning.Get()->ActiveSelf());
    EXPECT_FALSE(upgrade._equippedWarning.Get()->ActiveSelf());

    upgrade.AutoRecycle();
    int filled = 0;
    for (const auto& slot : upgrade._recyclingSlots)
        if (slot.Get()->SelectedItemData()) {
            ++filled;
            const ResourceData& taken = *slot.Get()->SelectedItemData();
            EXPECT_FALSE(taken.equipped);
            EXPECT_NE(taken.inventoryData->Guid, gamepad->inventoryData->Guid);
            EXPECT_NE(taken.inventoryData->Guid, spare[0].inventoryData->Guid);
        }
    // Without at least one filled slot the loop above would have checked nothing. The upper limit
    // leaves out spare[0], which sits in the main slot: with three spares, at most 3 - 1 = 2 slots
    // can be filled.
    EXPECT_GE(filled, 1);
    EXPECT_LE(filled, static_cast<int>(spare.size()) - 1) << "the main part is no candidate";

    // Tapping the main part again empties the main slot and every recycling slot.
    EXPECT_FALSE(upgrade.SelectItem(spare[0]));
    EXPECT_FALSE(upgrade.MainSlot()->SelectedItemData());
    for (const auto& slot : upgrade._recyclingSlots) EXPECT_FALSE(slot.Get()->SelectedItemData());
    // The grid keeps a selection of its own beside the slots. Both have to be emptied, or cells
    // could stay marked for parts that no slot holds.
    EXPECT_TRUE(window->_grid.Get()->Context().selectedItems.empty());
    EXPECT_TRUE(context.ErrorLines().empty()) << context.ErrorLines().front();
}

// The order of steps matters. NotSpecified is sent while the storage tab is open, UpgradeView then
// moves away from it, and only after that is the page left, so finding the storage tab on return
// cannot be a leftover of the starting state.
TEST_F(InventoryScreensTests, ShowingTheWindowOpensTheStorageTabAndANavigationMessageOpensASubTab) {
    OpenInventory();
    InventoryTabs& tabs = *window->_inventoryTabs.Get();
    EXPECT_EQ(tabs.CurrentTab(), InventoryTabType::StorageView);
    MetaScreen& screen = *context.World().Engine().Scenes().FindFirstObjectOfType<MetaScreen>();
    EXPECT_TRUE(screen._navigation.Get()->ActiveSelf());

    tabs.OpenInventoryTab(ForceOpenInventoryTab(InventoryTabType::NotSpecified));
    EXPECT_EQ(tabs.CurrentTab(), InventoryTabType::StorageView) << "NotSpecified is ignored";
    tabs.OpenInventoryTab(ForceOpenInventoryTab(InventoryTabType::UpgradeView));
    EXPECT_EQ(tabs.CurrentTab(), InventoryTabType::UpgradeView);
    EXPECT_FALSE(screen._navigation.Get()->ActiveSelf()) << "the upgrade tab hides the navigation";
    EXPECT_FALSE(view->GetObject().ActiveSelf());

    // Leaving the tab (another screen's navigation) and coming back opens the storage tab again.
    screen.Handle(ForceOpenNavigationTab(MetaScreenTabType::Main));
    context.World().Frames(2);
    Play("tap Tabs/Inventory\nwait 2 frames");
    // This is the reference taken before the page was left, so the test also relies on the same
    // tabs object staying alive while another page is shown.
    EXPECT_EQ(tabs.CurrentTab(), InventoryTabType::StorageView);
    EXPECT_TRUE(screen._navigation.Get()->ActiveSelf());
}

// The ids of the parts the grid shows, in order.
std::vector<std::string> ShownIds(const GameResourcesGrid& grid) {
    std::vector<std::string> ids;
    // An entry without an item gives an empty string instead of being left out, so position i in
    // the result is always place i in the grid.
    for (const ResourceData& entry : grid.CachedContent())
        ids.push_back(entry.inventoryData && entry.inventoryData->ItemData
                          ? entry.inventoryData->ItemData->DefId()
                          : std::string());
    return ids;
}

// Four parts of four rarities make each order recognisable. By rarity alone the common part would
// come last; being locked, it comes first, followed by epic, rare and uncommon. The panel is then
// taken through a type filter, the property switched off, a tap outside and a change of tab.
TEST_F(InventoryScreensTests, TheOptionsPanelSortsByTheTappedPropertyWithLockedPartsFirstAndFiltersByType) {
    const std::shared_ptr<IInventoryData> lockedCommon = MakePart("Coke_Group");
    wallet->Add(lockedCommon, "test");
    wallet->Add(MakePart("Bat_Group", RarityType::Rare), "test");
    wallet->Add(MakePart("BasicGamepad_Group", RarityType::Uncommon), "test");
    wallet->Add(MakePart("ClassicChair_Group", RarityType::Epic), "test");
    std::shared_ptr<UnStackableGameResourceItem> item;
    // The lock call needs the wallet's entry, while only the item data is known here, so the entry
    // is found by comparing pointers. Comparing definitions could match another part of the same
    // kind.
    for (const auto& owned : wallet->GetAllUnStackableResources())
        if (owned->ItemData == lockedCommon) item = owned;
    ASSERT_NE(item, nullptr);
    bool locked = false;
    // The flag is an output and comes back true for a part that is now locked. It starts as false,
    // so the assertion would fail if the call left it alone.
    context.Root().Resolve<LockedPartsModule>().ToggleLockedItem(*item, locked);
    ASSERT_TRUE(locked);
    OpenInventory();
    GameResourcesGrid& grid = *window->_grid.Get();
    InventorySortingOptions& options = *window->_sortingOptions.Get();
    const std::string coke = lockedCommon->DefId();

    Play(
        "tap InventoryWindow/Grid/SortingButton\nwait 0.5 seconds\n"
        "tap InventoryWindow/Grid/SortingPanel/Properties/Rarity\nwait 2 frames");
    EXPECT_TRUE(options.IsOpen());
    EXPECT_EQ(options.FilterPropertyChosen(), InventoryFilter::Property_Rarity);
    std::vector<std::string> ids = ShownIds(grid);
    // Just the four added parts: the storage tab leaves out what is equipped, unlike the upgrade
    // tab at the end of this test.
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], coke) << "the locked common part leads even the epic one";
    std::vector<RarityType> rarities;
    // Starts at 1, since place 0 is the locked part, which stands outside the order by rarity.
    for (std::size_t i = 1; i < ids.size(); ++i)
        rarities.push_back(grid.CachedContent()[i].inventoryData->ItemData->AsPart()->RarityGrade());
    EXPECT_EQ(rarities, (std::vector<RarityType>{RarityType::Epic, RarityType::Rare, RarityType::Uncommon}));
    EXPECT_TRUE(window->_sortingOptions->_filterByProperty[2]->Selected->ActiveSelf());
    EXPECT_FALSE(window->_sortingOptions->_filterByProperty[0]->Selected->ActiveSelf());

    // The gadget filter keeps the gamepad with the gadgets; the property stays chosen.
    Play("tap InventoryWindow/Grid/SortingPanel/Types/Gadget\nwait 2 frames");
    ids = ShownIds(grid);
    // Of the four parts the bat and the chair drop out. The locked part still leads, so filtering
    // does not undo the rule for locked parts.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], coke);
    EXPECT_EQ(grid.CachedContent()[1].inventoryData->ItemData->AsPart()->Type(), PartType::Gamepad);

    // Turning the chosen property off goes back to the default order; a tap outside closes the panel.
    Play(
        "tap InventoryWindow/Grid/SortingPanel/Properties/Rarity\nwait 2 frames\ntap TopBar/Settings\nwait "
        "0.5 seconds");
    EXPECT_EQ(options.FilterPropertyChosen(), InventoryFilter::NotSelected);
    EXPECT_FALSE(options.IsOpen());
    // The tap outside the panel landed on the settings button and opened that window as well. It
    // has to be closed before the next script can go on with the inventory's tabs.
    Play(
        "wait-shown \"SettingsWindow(Clone)/Close\" 5\ntap \"SettingsWindow(Clone)/Close\"\nwait 0.5 "
        "seconds");

    // Another tab clears the choices; the upgrade tab shows the equipped parts first, unfiltered.
    Play("tap InventoryWindow/Tabs/InventoryTab_UpgradeView\nwait 3 frames");
    // The gadget filter was still chosen until this change of tab, so Type_All shows that it was
    // cleared.
    EXPECT_EQ(options.FilterTypeChosen(), InventoryFilter::Type_All);
    ASSERT_FALSE(grid.CachedContent().empty());
    EXPECT_TRUE(grid.CachedContent().front().equipped);
    // Counts the unbroken run of equipped parts at the front. An equipped part further back would
    // stay in the remainder and make it more than 4.
    std::size_t equipped = 0;
    while (equipped < grid.CachedContent().size() && grid.CachedContent()[equipped].equipped) ++equipped;
    EXPECT_EQ(grid.CachedContent().size() - equipped, 4u) << "then every part of the storage";
}

// Uses one part that the filter keeps and one that it hides. The count of 1 for the hidden weapon
// also proves that added parts start out unseen; without it, the 0 for the gadget would mean
// little.
TEST_F(InventoryScreensTests, LeavingTheInventoryClearsTheBadgesOfTheShownPartsOnly) {
    AddParts("Coke_Group", 1);
    const std::shared_ptr<IInventoryData> hidden = MakePart("Bat_Group");
    wallet->Add(hidden, "test");
    OpenInventory();
    // Both parts stand in the grid until the filter is tapped, so having been shown once is not
    // enough to clear a badge. What counts is what the grid shows when the page is left, and the
    // filter therefore has to be set before the tap on Tabs/Main.
    Play(
        "tap InventoryWindow/Grid/SortingButton\nwait 0.5 seconds\n"
        "tap InventoryWindow/Grid/SortingPanel/Types/Gadget\nwait 2 frames\ntap Tabs/Main\nwait 3 frames");
    auto& unSeen = context.Root().Resolve<UnSeenResourcesModule>();
    int unseenGadgets = 0;
    int unseenWeapons = 0;
    for (const auto& owned : wallet->GetAllUnStackableResources()) {
        if (!unSeen.Contains(owned->Guid)) continue;
        if (owned->ItemData == hidden)
            ++unseenWeapons;
        else if (owned->ItemData->DefId().find("Coke") != std::string::npos)
            ++unseenGadgets;
    }
    EXPECT_EQ(unseenGadgets, 0) << "the shown gadget was seen";
    EXPECT_EQ(unseenWeapons, 1) << "the filtered-out weapon keeps its badge";
}

// Pirates gets 2 pieces and Frost none, which gives the expected order. Frost is marked unseen
// before the page opens, and the mark is gone once the cells are shown: here showing is enough,
// unlike with the badges of parts.
TEST_F(InventoryScreensTests, TheCollectionTabShowsEachEventsSetMostCollectedFirstAndATapOpensItsPieces) {
    auto& collectables = context.Root().Resolve<CollectablesModule>();
    collectables.SetLevel("CollectableSet_Pirates", 2);
    auto& unSeen = context.Root().Resolve<UnSeenResourcesModule>();
    unSeen.AddUnseenCollectable("CollectableSet_Frost");
    OpenInventory();
    Play("tap InventoryWindow/Tabs/InventoryTab_CollectablesView\nwait 3 frames");
    CollectablesGrid& grid = *window->_collectablesGrid.Get();
    ASSERT_EQ(grid.CachedContent().size(), 2u);
    EXPECT_EQ(grid.CachedContent()[0].CollectableSetConfig->Id(), "CollectableSet_Pirates") << "two pieces";
    EXPECT_EQ(grid.CachedContent()[1].CollectableSetConfig->Id(), "CollectableSet_Frost") << "none yet";
    EXPECT_FALSE(grid.CachedContent()[0].EventName.empty());
    EXPECT_FALSE(unSeen.AnyNewCollectable()) << "the shown cells marked their sets seen";

    const std::string cell = "InventoryWindow/Contents/CollectablesView/Grid/Viewport/Content/";
    Play("tap " + cell +
         "CollectableCell0\nwait-shown \"CollectablesInfoView(Clone)/Panel/Close\" 5\nwait 2 frames");
    // The pointer is used again after the window was closed and opened for the other set, so the
    // test relies on the same window object being filled anew.
    auto* info = context.World().Engine().Scenes().FindFirstObjectOfType<CollectablesInfoView>();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->Data(), grid.CachedContent()[0].CollectableSetConfig);
    const int pieces = info->Data()->MaxLvl();
    // The window may hold more rows than the set has pieces, so the loops stop at MaxLvl instead
    // of running over all rows.
    ASSERT_GE(static_cast<int>(info->Rows().size()), pieces);
    int active = 0;
    // Adds each row's flag as 0 or 1, so a level of 2 gives a sum of 2.
    for (int i = 0; i < pieces; ++i)
        active += info->Rows()[static_cast<std::size_t>(i)]->_bgActive->ActiveSelf();
    EXPECT_EQ(active, 2) << "the collected pieces' rows are active";
    EXPECT_EQ(info->Rows()[0]->_orderNumberText->GetText(), "1");
    EXPECT_TRUE(info->_notFinished->ActiveSelf());
    EXPECT_EQ(info->_setImage->GetSprite(), info->Data()->GetCollectableSetImage(2));

    // Closed, then the other cell: its set with no piece, every row inactive, the base picture.
    Play("tap \"CollectablesInfoView(Clone)/Panel/Close\"\nwait 2 frames\ntap " + cell +
         "CollectableCell1\nwait-shown \"CollectablesInfoView(Clone)/Panel/Close\" 5\nwait 2 frames");
    ASSERT_EQ(info->Data(), grid.CachedContent()[1].CollectableSetConfig);
    active = 0;
    for (int i = 0; i < info->Data()->MaxLvl(); ++i)
        active += info->Rows()[static_cast<std::size_t>(i)]->_bgActive->ActiveSelf();
    EXPECT_EQ(active, 0);
    EXPECT_EQ(info->_setImage->GetSprite(), info->Data()->SetBaseIcon);
}

}  // namespace

namespace {

// Both templates are incomplete or contradictory on purpose, and each has to be reported through
// the log with the field at fault named. The messages are expected from the activation, which is
// why each object is put together while inactive.
TEST_F(InventoryScreensTests, ATemplateWithATabTwiceOrAWindowLackingABoundChildIsRefusedNamingIt) {
    std::vector<std::string> exceptions;
    // Collects exceptions alone; other log types pass by. The lambda holds the local vector by
    // reference, so the subscription has to end before the vector does.
    const engine::Log::SubscriptionId id =
        engine::Log::Subscribe([&](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Exception) exceptions.emplace_back(message);
        });
    engine::SceneObject& bar = engine::SceneObject::Create("Bar");
    // If the component woke as soon as it was added, it would find an empty _tabs list and miss
    // the duplicate.
    bar.SetActive(false);
    auto& tabs = bar.AddComponent<InventoryTabs>();
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& tab = engine::SceneObject::Create("Tab", &bar.GetTransform());
        auto& component = tab.AddComponent<InventoryTab>();
        component.TabType = InventoryTabType::UpgradeView;
        tabs._tabs.emplace_back(&component);
    }
    bar.SetActive(true);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("InventoryTabs._tabs hold two tabs of type UpgradeView"), std::string::npos)
        << exceptions[0];

    // Emptied so that the count of 1 below belongs to the second template alone.
    exceptions.clear();
    engine::SceneObject& info = engine::SceneObject::Create("Info");
    info.SetActive(false);
    // None of the window's fields is bound, yet one message is expected, not one per field: the
    // report stops at _title.
    info.AddComponent<PartInfoWindow>();
    info.SetActive(true);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("PartInfoWindow template's _title"), std::string::npos) << exceptions[0];
    // Ended before the objects are destroyed, so nothing logged during their removal reaches the
    // vector.
    engine::Log::Unsubscribe(id);
    engine::DestroyImmediate(bar);
    engine::DestroyImmediate(info);
}

}  // namespace
