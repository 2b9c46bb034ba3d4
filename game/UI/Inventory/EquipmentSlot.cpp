/*
 * Keeps one slot in step with the equipment module and switches it between two modes. Events and
 * DisableEquip lead to Setup, which reads the module again and caches the part in _resourceData;
 * an ordinary tap opens the info window from that cache. EnableEquip starts slot selection, where
 * a tap passes the slot type to the equip listeners instead, and DisableEquip ends it. Inject has
 * to come before Start, which subscribes only to the sources it was given.
 */
#include "game/UI/Inventory/EquipmentSlot.h"

#include <memory>

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/UI/Inventory/PartInfoWindow.h"

namespace game {

void EquipmentSlot::Inject(IDefinitionsProvider* definitions, EquipmentModule* equipment,
                           UiWindowsManager* windows, engine::ISubscriber<EquipmentChanged>* equipmentChanged,
                           engine::ISubscriber<ItemUpgradedEvent>* itemUpgraded,
                           engine::ISubscriber<RarityChanged>* rarityChanged,
                           engine::ISubscriber<LockedPartEvent>* lockedPart) {
    _definitions = definitions;
    _equipment = equipment;
    _windows = windows;
    _equipmentChanged = equipmentChanged;
    _itemUpgraded = itemUpgraded;
    _rarityChanged = rarityChanged;
    _lockedPart = lockedPart;
}

void EquipmentSlot::Start() {
    // The listener captures this, so it is tied to the destroy token and does not outlive the
    // slot.
    if (ResourceView* view = _resourceView.Get())
        if (ResourceButton* button = view->ActionButton())
            button->OnShortTap().AddListener([this] { OnTap(); }).AddTo(DestroyCancellationToken());
    if (_equipmentChanged)
        _subscriptions.push_back(_equipmentChanged->Subscribe([this](const EquipmentChanged& changed) {
            // Only a change to this slot's own type redraws it, whereas the three events below
            // redraw it without comparing slots.
            if (changed.equipType == _equipType) Setup(changed.Animate);
        }));
    if (_itemUpgraded)
        _subscriptions.push_back(
            _itemUpgraded->Subscribe([this](const ItemUpgradedEvent&) { Setup(false); }));
    if (_rarityChanged)
        _subscriptions.push_back(_rarityChanged->Subscribe([this](const RarityChanged&) { Setup(false); }));
    if (_lockedPart)
        _subscriptions.push_back(_lockedPart->Subscribe([this](const LockedPartEvent&) { Setup(false); }));
    Setup(false);
}

void EquipmentSlot::Setup(bool animate) {
    ResourceView* view = _resourceView.Get();
    if (!view) return;
    std::optional<UnStackableGameResourceItem> item;
    // Filled requires the item's data as well as the item, because the definition id is read
    // through ItemData next.
    const bool filled =
        _equipment && _equipment->TryGetEquipment(_equipType, item, false) && item && item->ItemData;
    const GameResourceBase* definition = nullptr;
    if (filled && _definitions) {
        GameResourceBase* found = nullptr;
        if (_definitions->TryGet<GameResourceBase>(item->ItemData->DefId(), found)) definition = found;
    }
    ResourceButton* button = view->ActionButton();
    // A held part whose definition is not found is drawn as empty too. Clearing the cache also
    // makes ShowProgressionUI do nothing.
    if (!filled || !definition) {
        _resourceData.reset();
        if (button) button->SetEnabled(false);
        view->Setup(std::nullopt, false, EquipType::None);
        return;
    }
    // The item is copied into a shared object of its own, so the cached data stays valid after the
    // local optional is gone.
    _resourceData =
        ResourceData(definition, 1, false, std::make_shared<UnStackableGameResourceItem>(*item), true);
    view->Setup(_resourceData, true, _equipType);
    if (button) button->SetEnabled(true);
    if (animate) view->AnimateOnEquip();
}

bool EquipmentSlot::CheckCurrentEquipped(const ResourceData& part) const {
    if (!EquipmentModule::IsGadget(_equipType)) return true;
    // Missing inventory data or a failed cast gives null, and a gadget slot then refuses the part.
    const auto* data = part.inventoryData
                           ? dynamic_cast<const IPartInventoryData*>(part.inventoryData->ItemData.get())
                           : nullptr;
    return data && _equipment && _equipment->PartAlreadyEquipped(*data, _equipType);
}

void EquipmentSlot::EnableEquip(const ResourceData& part) {
    _isEquipping = true;
    _canTake = _equipment && _equipment->CanEquip(_equipType, part) && CheckCurrentEquipped(part);
    if (ResourceView* view = _resourceView.Get()) {
        // Setup disables the button of an empty slot, so this line is what lets an empty slot be
        // tapped during selection.
        if (ResourceButton* button = view->ActionButton()) button->SetEnabled(_canTake);
        view->SetShadeEnabled(!_canTake);
        view->PulsateHighlightEquipped(_canTake);
    }
}

void EquipmentSlot::DisableEquip() {
    _isEquipping = false;
    _canTake = false;
    if (ResourceView* view = _resourceView.Get()) {
        view->SetShadeEnabled(false);
        view->PulsateHighlightEquipped(false);
    }
    // Gives the button back the state that the slot's content calls for: EnableEquip may have
    // enabled it on an empty slot or disabled it on a filled one.
    Setup(false);
}

void EquipmentSlot::OnTap() {
    if (_isEquipping) {
        // During selection a tap never opens the info window, even when the slot cannot take the
        // part.
        if (_canTake) _onClickEquip.Invoke(_equipType);
        return;
    }
    ShowProgressionUI();
}

void EquipmentSlot::ShowProgressionUI() {
    if (!_resourceData || !_windows) return;
    PartInfoShowData data;
    data.Data = *_resourceData;
    // Deliberately does nothing, unlike the grid cell's callback, which starts the choice of a
    // slot.
    data.SelectSlot = [] {};
    data.UpgradeAction = [this](const ResourceData& part) { _onClickUpgrade.Invoke(part); };
    data.ShowButtons = _allowPartActions;
    data.Slot = _equipType;
    data.ApplyEffects = true;
    _infoWindow = &_windows->Show<PartInfoWindow, PartInfoShowData>(std::move(data), true);
}

void EquipmentSlot::OnDisable() {
    // The remembered pointer is compared with the manager's current window before it is
    // dereferenced, and a window that is already inactive is not closed again.
    if (_infoWindow && _windows && _windows->Get<PartInfoWindow>() == _infoWindow &&
        _infoWindow->GetObject().ActiveSelf())
        _infoWindow->Close();
    _infoWindow = nullptr;
}

}  // namespace game
