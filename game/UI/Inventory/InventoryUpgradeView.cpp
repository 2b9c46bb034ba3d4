/*
 * Drives the screen that levels up one part by consuming others. A grid tap goes to SelectItem,
 * which fills the main slot first and then the recycling slots; AutoRecycle fills the free ones by
 * itself. Both change slots through Place, which keeps the grid's selection marks and the preview
 * in step. RefreshPreview derives the levels, bars, price and button state from what the slots
 * hold. UpgradePart checks the coins, empties the recycling slots and passes their records to the
 * upgrade module, and an ItemUpgradedEvent makes the main slot redraw.
 */
#include "game/UI/Inventory/InventoryUpgradeView.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/ResourceDefinitions.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartWarningPopUpWindow.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

namespace {

// Null when the data has no inventory record or the record is not a part. The pointer is borrowed
// from the record, so it is good only while something holds that record.
IPartInventoryData* PartOf(const ResourceData& data) {
    return data.inventoryData ? dynamic_cast<IPartInventoryData*>(data.inventoryData->ItemData.get())
                              : nullptr;
}

}  // namespace

void InventoryUpgradeView::Inject(IDefinitionsProvider* definitions, PartsUpgradeModule* upgrades,
                                  GameResourcesModule* wallet, EquipmentModule* equipment,
                                  LockedPartsModule* locks, UiWindowsManager* windows,
                                  ILocalizationManager* localization,
                                  engine::ISubscriber<ItemUpgradedEvent>* itemUpgraded,
                                  engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                                  engine::IPublisher<AfterStatChanged>* afterStatChanged) {
    _upgrades = upgrades;
    if (definitions) {
        GameResourceBase* coins = nullptr;
        if (definitions->TryGet<GameResourceBase>(CoinsResource::CoinsResourceName, coins)) _coins = coins;
    }
    _wallet = wallet;
    _equipment = equipment;
    _locks = locks;
    _windows = windows;
    _localization = localization;
    _itemUpgraded = itemUpgraded;
    _beforeStatChanged = beforeStatChanged;
    _afterStatChanged = afterStatChanged;
}

void InventoryUpgradeView::Awake() {
    Show(_prompt, true);
    Show(_details, false);
    // The buttons belong to other components, so their listeners, which capture `this`, are bound
    // to the view's own destroy token.
    const engine::CancellationToken token = DestroyCancellationToken();
    for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots)
        if (InventoryUpgradeSlot* slot = ref.Get(); slot && slot->Button())
            slot->Button()
                ->OnShortTap()
                .AddListener([this, slot] { Place(slot, std::nullopt, false, false); })
                .AddTo(token);
    if (InventoryUpgradeSlot* main = MainSlot(); main && main->Button())
        main->Button()->OnShortTap().AddListener([this] { Clear(); }).AddTo(token);
    if (engine::Button* upgrade = _upgradeButton.Get())
        upgrade->OnClick().AddListener([this] { UpgradePart(); }).AddTo(token);
    if (engine::Button* autoRecycle = _autoRecycleButton.Get())
        autoRecycle->OnClick().AddListener([this] { AutoRecycle(); }).AddTo(token);
}

void InventoryUpgradeView::Start() {
    if (_itemUpgraded)
        _upgradedSubscription.emplace(_itemUpgraded->Subscribe([this](const ItemUpgradedEvent&) {
            InventoryUpgradeSlot* main = MainSlot();
            if (main && main->SelectedItemData()) {
                // Selecting the same item again makes the slot set up its view anew after the
                // upgrade; the preview is then recomputed as well.
                const ResourceData item = *main->SelectedItemData();
                main->SelectItem(item);
                RefreshPreview();
            }
        }));
}

void InventoryUpgradeView::OnEnable() {
    // Grid taps reach SelectItem only between OnEnable and OnDisable; the handler captures `this`,
    // so OnDisable takes it off the grid again.
    if (GameResourcesGrid* grid = _grid.Get())
        grid->Context().selectClick = [this](const ResourceData& item) { return SelectItem(item); };
    RefreshPreview();
}

void InventoryUpgradeView::OnDisable() {
    Clear();
    if (GameResourcesGrid* grid = _grid.Get()) grid->Context().selectClick = nullptr;
}

// Returns true only when the item was sent to a slot. The order of the tests matters: the first
// item becomes the main part without any of the refusals below, so an equipped or locked part can
// be upgraded; a tap on an item already placed takes it out; and only a new item meant for
// recycling has to pass the equipped, gamepad, locked and experience checks.
bool InventoryUpgradeView::SelectItem(const ResourceData& item) {
    InventoryUpgradeSlot* main = MainSlot();
    if (!main) return false;
    if (!main->SelectedItemData()) {
        Place(main, item, true, false);
        return true;
    }
    if (main->IsSameItem(item)) {
        Clear();
        return false;
    }
    for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots)
        if (InventoryUpgradeSlot* slot = ref.Get(); slot && slot->IsSameItem(item)) {
            Place(slot, std::nullopt, false, false);
            return false;
        }
    IPartInventoryData* part = PartOf(item);
    EquipType equippedIn = EquipType::None;
    if (item.equipped || (_equipment && item.inventoryData &&
                          _equipment->IsItemEquipped(item.inventoryData->Guid, equippedIn))) {
        Show(_gamepadWarning, false);
        Show(_equippedWarning, true);
        return false;
    }
    if (part && part->Type() == PartType::Gamepad) {
        Show(_equippedWarning, false);
        Show(_gamepadWarning, true);
        return false;
    }
    if (_locks && item.inventoryData && _locks->IsItemLocked(*item.inventoryData)) {
        Show(_equippedWarning, false);
        Show(_gamepadWarning, false);
        if (_windows) _windows->Show<LockedPartWarningPopUpWindow>();
        return false;
    }
    IPartInventoryData* mainPart = PartOf(*main->SelectedItemData());
    if (!part || !mainPart || !_upgrades) return false;
    // Looks at the parts already placed, not at the tapped one: with 100 experience missing, slots
    // worth 90 still accept a part worth 50, while slots worth 100 accept no more.
    if (_upgrades->GetTotalGainedExp(*mainPart, RecycledParts()) >= _upgrades->GetExpToMaxLevel(*mainPart))
        return false;
    // A slot whose disappear animation still runs is empty but not free, since Place would not
    // fill it.
    for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots)
        if (InventoryUpgradeSlot* slot = ref.Get();
            slot && !slot->SelectedItemData() && slot->AnimationFinished()) {
            Place(slot, item, true, false);
            return true;
        }
    return false;
}

// Only switches grid marks off; turning one on is left to the caller, as AutoRecycle does.
void InventoryUpgradeView::Place(InventoryUpgradeSlot* slot, const std::optional<ResourceData>& item,
                                 bool sound, bool animate) {
    (void)sound;
    if (!slot) return;
    GameResourcesGrid* grid = _grid.Get();
    // Has to come before the slot changes, because the slot's item names the grid element to
    // unmark.
    if (slot->SelectedItemData() && grid) grid->SwitchSelection(*slot->SelectedItemData(), false);
    // The recycling parts were weighed against the old main part's missing experience, so they
    // leave with it. The nested calls go no deeper because a recycling slot is not the main slot.
    if (slot == MainSlot())
        for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots)
            if (InventoryUpgradeSlot* recycling = ref.Get(); recycling && recycling->SelectedItemData())
                Place(recycling, std::nullopt, true, false);
    // The animation is used just for emptying a filled slot. A slot that is still animating has no
    // item and is not finished, so neither branch touches it.
    if (animate && slot->SelectedItemData() && !item)
        slot->Hide([this] { OnSlotAnimationDone(); });
    else if (slot->AnimationFinished())
        slot->SelectItem(item);
    RefreshPreview();
}

std::vector<const IPartInventoryData*> InventoryUpgradeView::RecycledParts() const {
    std::vector<const IPartInventoryData*> parts;
    for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots)
        if (InventoryUpgradeSlot* slot = ref.Get(); slot && slot->SelectedItemData())
            if (const IPartInventoryData* part = PartOf(*slot->SelectedItemData())) parts.push_back(part);
    return parts;
}

std::string InventoryUpgradeView::LevelText(std::int32_t level, bool isMax) const {
    if (isMax) {
        std::string text = _localization ? _localization->Localize(MaxKey) : std::string();
        return text.empty() ? std::string(MaxKey) : text;
    }
    std::string format = _localization ? _localization->Localize(LevelFormatKey) : std::string();
    // Covers both an empty result and the key coming back untranslated. Levels count from zero, so
    // level 4 reads "Lv. 5" in this format.
    if (format.empty() || format == LevelFormatKey) format = "Lv. {0}";
    return StringFormat::Format(format, {level + 1});
}

void InventoryUpgradeView::RefreshPreview() {
    InventoryUpgradeSlot* main = MainSlot();
    IPartInventoryData* part = main && main->SelectedItemData() ? PartOf(*main->SelectedItemData()) : nullptr;
    if (!part || !_upgrades) {
        Show(_prompt, true);
        Show(_details, false);
        return;
    }
    Show(_prompt, false);
    Show(_details, true);
    // A failed lookup counts as a maximum of 0: the gained experience is then 0, the next level
    // equals the current one and both bars are full.
    std::int32_t max = 0;
    try {
        max = _upgrades->GetMaxLevel(*part);
    } catch (const std::exception&) {
        max = 0;
    }
    const std::int32_t cur = _upgrades->GetCurrentLevel(*part);
    const std::int32_t gained = max > 0 ? _upgrades->GetTotalGainedExp(*part, RecycledParts()) : 0;
    const std::int32_t next = max > 0 ? _upgrades->GetLevelFromExp(*part, part->TotalExp() + gained) : cur;
    const float curProgress = max > 0 ? _upgrades->GetProgressToNextLevel(*part, part->TotalExp()) : 1.0f;
    // The new bar shows progress within the current level only; once the gain reaches another
    // level it is full. A gain that lifts the progress from 0.4 to 0.7 shows 0.7, one that passes
    // the threshold shows 1.
    const float newProgress =
        next == cur && max > 0 ? _upgrades->GetProgressToNextLevel(*part, part->TotalExp() + gained) : 1.0f;
    if (engine::Text* text = _oldLevelText.Get()) text->SetText(LevelText(cur, cur == max));
    if (engine::Text* text = _newLevelText.Get()) text->SetText(LevelText(next, next == max));
    if (engine::Image* bar = _oldBar.Get()) bar->SetFillAmount(curProgress);
    if (engine::Image* bar = _newBar.Get()) bar->SetFillAmount(newProgress);
    bool canAfford = true;
    const std::int32_t price = _upgrades->GetCoinPrice(gained, canAfford);
    if (engine::Text* text = _priceText.Get()) {
        text->SetText(FormatExtensions::Prettify(price));
        text->SetColor(canAfford ? engine::Color::White() : engine::Color(1, 0, 0, 1));
    }
    if (engine::Text* name = _partName.Get(); name && main->SelectedItemData()->resource && _localization)
        name->SetText(_localization->Localize(*main->SelectedItemData()->resource).first);
    SetButtonsInteractable(cur != max);
}

void InventoryUpgradeView::SetButtonsInteractable(bool interactable) {
    if (engine::Button* button = _upgradeButton.Get()) button->SetInteractable(interactable);
    if (engine::Button* button = _autoRecycleButton.Get()) button->SetInteractable(interactable);
}

void InventoryUpgradeView::OnSlotAnimationDone() {
    // Slots finish on their own. A slot sets its finished flag before calling back, so the last
    // callback gets past this loop and refreshes the preview.
    for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots)
        if (InventoryUpgradeSlot* slot = ref.Get(); slot && !slot->AnimationFinished()) return;
    RefreshPreview();
}

void InventoryUpgradeView::UpgradePart() {
    InventoryUpgradeSlot* main = MainSlot();
    if (!main || !main->SelectedItemData() || !_upgrades) return;
    // The main item and the shared pointers of the recycled records are copied first, since the
    // recycling slots forget their items below, before the upgrade needs them.
    const ResourceData mainItem = *main->SelectedItemData();
    IPartInventoryData* part = PartOf(mainItem);
    std::vector<std::shared_ptr<UnStackableGameResourceItem>> recycled;
    for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots)
        if (InventoryUpgradeSlot* slot = ref.Get();
            slot && slot->SelectedItemData() && slot->SelectedItemData()->inventoryData)
            recycled.push_back(slot->SelectedItemData()->inventoryData);
    if (!part || recycled.empty()) return;
    bool canAfford = false;
    _upgrades->GetCoinPrice(_upgrades->GetTotalGainedExp(*part, RecycledParts()), canAfford);
    if (!canAfford) {
        if (_windows && _wallet) ReplenishWindow::TryOpenWindow(_coins, *_windows);
        RefreshPreview();
        return;
    }
    SetButtonsInteractable(false);
    for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots)
        if (InventoryUpgradeSlot* slot = ref.Get(); slot && slot->SelectedItemData())
            Place(slot, std::nullopt, false, true);
    EquipType slot = EquipType::None;
    const bool equipped = _equipment && mainItem.inventoryData &&
                          _equipment->IsItemEquipped(mainItem.inventoryData->Guid, slot);
    // The two events bracket the upgrade so that listeners can see an equipped part's stats on
    // both sides of it; a part that is not equipped sends neither.
    if (equipped && _beforeStatChanged) _beforeStatChanged->Publish(BeforeStatChanged{});
    _upgrades->Upgrade(*part, recycled);
    if (equipped && _afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
    if (GameResourcesGrid* grid = _grid.Get()) grid->SwitchSelection(mainItem, true);
}

void InventoryUpgradeView::AutoRecycle() {
    InventoryUpgradeSlot* main = MainSlot();
    if (!main || !main->SelectedItemData() || !_upgrades || !_wallet) return;
    const ResourceData mainItem = *main->SelectedItemData();
    IPartInventoryData* mainPart = PartOf(mainItem);
    if (!mainPart) return;
    const bool anyEmpty = std::any_of(_recyclingSlots.begin(), _recyclingSlots.end(), [](const auto& ref) {
        return ref.Get() && !ref.Get()->SelectedItemData() && ref.Get()->AnimationFinished();
    });
    if (!anyEmpty) return;
    std::vector<ResourceData> candidates;
    for (ResourceData& item : _wallet->GetAllResources()) {
        IPartInventoryData* part = PartOf(item);
        if (!part || part == mainPart || part->Type() == PartType::Gamepad) continue;
        if (_locks && _locks->IsItemLocked(*item.inventoryData)) continue;
        bool inSlot = false;
        for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots)
            if (ref.Get() && ref.Get()->IsSameItem(item)) inSlot = true;
        if (!inSlot) candidates.push_back(std::move(item));
    }
    // Weakest parts first, compared field by field: a tier 1 part with 500 experience comes before
    // a tier 2 part with none, because experience counts only within one tier. Equal parts keep
    // the wallet's order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const ResourceData& a, const ResourceData& b) {
        const IPartInventoryData& pa = *PartOf(a);
        const IPartInventoryData& pb = *PartOf(b);
        return std::make_tuple(pa.Tier(), pa.TotalExp(), pa.RarityGrade(), pa.Stars(), pa.Type(),
                               pa.DefId()) <
               std::make_tuple(pb.Tier(), pb.TotalExp(), pb.RarityGrade(), pb.Stars(), pb.Type(), pb.DefId());
    });
    const std::int32_t need = _upgrades->GetExpToMaxLevel(*mainPart);
    if (need <= 0) return;
    std::int32_t sum = 0;
    std::size_t next = 0;
    for (const engine::Ref<InventoryUpgradeSlot>& ref : _recyclingSlots) {
        InventoryUpgradeSlot* slot = ref.Get();
        if (!slot || slot->SelectedItemData() || !slot->AnimationFinished()) continue;
        if (next >= candidates.size()) break;
        // Advances only when a free slot is found, so skipped slots cost no candidate.
        const ResourceData& candidate = candidates[next++];
        Place(slot, candidate, true, false);
        if (GameResourcesGrid* grid = _grid.Get()) grid->SwitchSelection(candidate, true);
        sum += _upgrades->GetGainedExp(*PartOf(candidate));
        // Stops once the parts placed here cover the need: with 100 needed and candidates worth 40
        // each, three are placed (120) and further slots stay empty.
        if (sum >= need) break;
    }
}

}  // namespace game
