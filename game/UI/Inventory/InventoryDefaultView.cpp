/*
 * Shows health, damage and energy, and puts a part chosen in the grid into a tapped slot. OnEnable
 * hooks the grid's context, so an equip request reaches SetForEquip, which remembers the part in
 * _currSelected and lights the slots. A slot tap then reaches OnClickEquipmentSlot, which checks
 * the energy, changes the equipment and ends the choice through DisableAllBlock. Inject has to
 * come before Start, and Awake has to collect the slots before a choice can light them.
 */
#include "game/UI/Inventory/InventoryDefaultView.h"

#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "game/Battle/Player/EquipmentEnergy.h"
#include "game/Battle/Player/IdleStatUtil.h"
#include "game/Battle/Player/PlayerMeta.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void InventoryDefaultView::Inject(EquipmentModule* equipment, GameResourcesModule* wallet,
                                  engine::Container& resolver, PlayerMeta* player, EquipmentEnergy* energy,
                                  engine::ISubscriber<EquipmentChanged>* equipmentChanged,
                                  engine::ISubscriber<ItemUpgradedEvent>* itemUpgraded,
                                  engine::ISubscriber<NotEnoughEnergyForEquipEvent>* notEnoughEnergy,
                                  engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                                  engine::IPublisher<AfterStatChanged>* afterStatChanged) {
    _equipment = equipment;
    _wallet = wallet;
    _resolver = &resolver;
    _player = player;
    _energy = energy;
    _equipmentChanged = equipmentChanged;
    _itemUpgraded = itemUpgraded;
    _notEnoughEnergy = notEnoughEnergy;
    _beforeStatChanged = beforeStatChanged;
    _afterStatChanged = afterStatChanged;
}

void InventoryDefaultView::Awake() {
    if (engine::Button* blocker = _blockerBtn.Get()) {
        // The blocker is active only while a slot is being chosen, and a click on it cancels the
        // choice.
        blocker->GetObject().SetActive(false);
        blocker->OnClick().AddListener([this] { DisableAllBlock(); }).AddTo(DestroyCancellationToken());
    }
    if (engine::SceneObject* warning = _energyPopupWarning.Get()) warning->SetActive(false);
    _equipmentSlots = GetObject().GetComponentsInChildren<EquipmentSlot>(true);
    // Hooked once here and not in OnEnable, so showing the screen again does not add a second
    // listener to a slot.
    for (EquipmentSlot* slot : _equipmentSlots) {
        slot->OnClickEquip()
            .AddListener([this](EquipType type) { OnClickEquipmentSlot(type); })
            .AddTo(DestroyCancellationToken());
        slot->OnClickUpgrade()
            .AddListener([this](const ResourceData& part) { _onUpgradeEquipmentSlot.Invoke(part); })
            .AddTo(DestroyCancellationToken());
    }
}

void InventoryDefaultView::Start() {
    if (_equipmentChanged)
        _subscriptions.push_back(
            _equipmentChanged->Subscribe([this](const EquipmentChanged&) { UpdateStats(); }));
    if (_itemUpgraded)
        _subscriptions.push_back(
            _itemUpgraded->Subscribe([this](const ItemUpgradedEvent&) { UpdateStats(); }));
    if (_notEnoughEnergy)
        _subscriptions.push_back(
            _notEnoughEnergy->Subscribe([this](const NotEnoughEnergyForEquipEvent&) { ShowWarning(); }));
    UpdateStats();
}

void InventoryDefaultView::OnEnable() {
    UpdateStats();
    if (GameResourcesGrid* grid = _grid.Get()) {
        // These callbacks capture this and live in the grid's context, so OnDisable removes them;
        // otherwise the grid would go on calling a hidden screen.
        grid->Context().equipClick = [this](const ResourceData& part) { SetForEquip(part); };
        grid->Context().selectInDefaultViewClick = [this](const ResourceData&) { Deselect(); };
    }
}

void InventoryDefaultView::OnDisable() {
    // Ends a pending choice, so the screen does not come back with lit slots and an active
    // blocker.
    DisableAllBlock();
    if (GameResourcesGrid* grid = _grid.Get()) {
        grid->Context().equipClick = nullptr;
        grid->Context().selectInDefaultViewClick = nullptr;
    }
}

void InventoryDefaultView::UpdateStats() {
    if (!_player) return;
    // The stat reader needs the scene's player; a scope without one (a screen shown on its own) never
    // asks for it.
    if (!_stats && _resolver) _stats = _resolver->TryResolve<IdleStatUtil>();
    // While the reader is missing, health and damage keep their old text and the next call looks
    // for it again. The energy below comes from the player and does not depend on it.
    if (_stats) {
        if (engine::Text* hp = _hpText.Get()) {
            const float health = _stats->GetStatValue(ParamType::MaxHealth);
            // The last argument depends on the size of the value: 9999 passes true, 10000 passes
            // false.
            hp->SetText(FormatExtensions::Prettify(health, false, false, health < 10000));
        }
        if (engine::Text* attack = _atkText.Get()) attack->SetText(_stats->GetCumulativeDamage());
    }
    if (engine::Text* energy = _energyText.Get()) {
        UnitParameters& parameters = _player->Parameters();
        energy->SetText(std::to_string(parameters.GetEquippedEnergy()) + "/" +
                        std::to_string(parameters.GetAvailableEnergy()));
    }
}

void InventoryDefaultView::SetForEquip(const ResourceData& part) {
    // Choosing the same part again cancels the choice. The ids are compared because the two values
    // may be separate copies of one part.
    if (_currSelected && _currSelected->inventoryData && part.inventoryData &&
        _currSelected->inventoryData->Guid == part.inventoryData->Guid) {
        DisableAllBlock();
        return;
    }
    // A different part replaces the pending one without a DisableEquip in between, since
    // EnableEquip works out each slot's state afresh.
    for (EquipmentSlot* slot : _equipmentSlots) slot->EnableEquip(part);
    if (engine::Button* blocker = _blockerBtn.Get()) blocker->GetObject().SetActive(true);
    _currSelected = part;
}

// Also serves as a plain reset when nothing is chosen, as when OnDisable calls it.
void InventoryDefaultView::DisableAllBlock() {
    for (EquipmentSlot* slot : _equipmentSlots) slot->DisableEquip();
    if (GameResourcesGrid* grid = _grid.Get()) grid->DisableEquipHighlight();
    if (engine::Button* blocker = _blockerBtn.Get()) blocker->GetObject().SetActive(false);
    _currSelected.reset();
}

// Needs a non-null _equipment, which the caller has already tested, and `from` must be the slot
// that holds `item`.
bool InventoryDefaultView::HasEnoughEnergyToMove(EquipType from, EquipType to,
                                                 const UnStackableGameResourceItem& item) {
    const auto* part = dynamic_cast<const IPartInventoryData*>(item.ItemData.get());
    // Returns before the slot is touched: without the energy rules, a player or part data there is
    // nothing to check, and the move is allowed.
    if (!_energy || !_player || !part) return true;
    // The set the move makes: the part out of its slot and into the new one. The slot is emptied
    // only for the check, without the wallet or messages, and given back before anything else runs.
    std::optional<UnStackableGameResourceItem> kept = _equipment->At(from);
    _equipment->PutInSlot(from, std::nullopt);
    bool enough = false;
    // The slot gets its part back on both paths. Without the catch, an exception from the check
    // would leave the slot empty although nothing was unequipped.
    try {
        enough = _energy->HasEnoughEnergy(to, part, *_player);
    } catch (...) {
        _equipment->PutInSlot(from, std::move(kept));
        throw;
    }
    _equipment->PutInSlot(from, std::move(kept));
    return enough;
}

void InventoryDefaultView::OnClickEquipmentSlot(EquipType slot) {
    if (!_player || !_equipment || !_currSelected || !_currSelected->inventoryData) return;
    const engine::Guid guid = _currSelected->inventoryData->Guid;
    EquipType current = EquipType::None;
    std::optional<UnStackableGameResourceItem> equippedItem;
    // Separates two cases: a part that already sits in a slot is moved from `current`, while any
    // other part has to be found in the wallet first.
    if (_equipment->IsEquipped(guid, current, equippedItem)) {
        // A part in the body slot is not moved from there, and a move to its own slot would change
        // nothing. The choice stays open in both cases.
        if (current == EquipType::PartBody || current == slot) return;
        // The body slot as a target skips the energy check, here and in the wallet case below.
        if (slot != EquipType::PartBody && !HasEnoughEnergyToMove(current, slot, *equippedItem)) {
            ShowWarning();
            return;
        }
        // Unequipping has its own pair of messages, closed before the pair around Equip opens. A
        // move therefore publishes before, after, before, after, and the pairs never nest.
        if (_beforeStatChanged) _beforeStatChanged->Publish(BeforeStatChanged{});
        _equipment->UnEquip(current, false);
        if (_afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
    } else {
        std::shared_ptr<UnStackableGameResourceItem> owned;
        // The wallet is asked again at the tap, and a part it no longer holds ends the tap without
        // a change.
        if (!_wallet || !_wallet->TryGetByGuid(guid, owned) || !owned) return;
        const auto* part = dynamic_cast<const IPartInventoryData*>(owned->ItemData.get());
        if (slot != EquipType::PartBody && _energy && part &&
            !_energy->HasEnoughEnergy(slot, part, *_player)) {
            ShowWarning();
            return;
        }
    }
    if (_beforeStatChanged) _beforeStatChanged->Publish(BeforeStatChanged{});
    const bool equipped = _equipment->Equip(slot, guid);
    // The stat change opened above is closed whatever the module answers.
    if (_afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
    // When the module refuses, the choice stays open and another slot can be tapped.
    if (equipped) DisableAllBlock();
}

void InventoryDefaultView::ShowWarning() {
    // Reached both from the checks in OnClickEquipmentSlot and from the energy event, so the popup
    // may already be active when this runs.
    if (engine::SceneObject* warning = _energyPopupWarning.Get()) warning->SetActive(true);
}

}  // namespace game
