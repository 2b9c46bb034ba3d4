/*
 * Declares the component behind a set of equipment slots, a grid and a few stat texts. Its
 * collaborators arrive through Inject as plain pointers that are null beforehand, so nothing that
 * needs them can run earlier. Slot selection is one piece of state, the optional _currSelected:
 * IsSelecting reports whether it holds a part, and Deselect goes through DisableAllBlock. Code
 * outside reaches the grid, the slots and the upgrade event through accessors that hand out the
 * view's own objects.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/UI/Inventory/EquipmentSlot.h"
#include "game/UI/Inventory/GameResourcesGrid.h"

namespace engine {
class Container;
}

namespace game {

class EquipmentEnergy;
class EquipmentModule;
class GameResourcesModule;
class IdleStatUtil;
class PlayerMeta;

// The storage tab's chair view: a slot widget per chair slot, the health, damage and energy summary,
// and the slot selection that places a part chosen in the grid into a tapped slot after the energy
// check. Moving an equipped part checks the energy of the set it would make before anything changes.
class InventoryDefaultView : public engine::Component, public engine::Injectable<InventoryDefaultView> {
public:
    static constexpr std::string_view TypeName = "InventoryDefaultView";

    engine::Ref<engine::Text> _atkText;
    engine::Ref<engine::Text> _energyText;
    engine::Ref<engine::Text> _hpText;
    engine::Ref<engine::SceneObject> _energyPopupWarning;
    engine::Ref<GameResourcesGrid> _grid;
    engine::Ref<engine::Button> _blockerBtn;

    // None of these parameters is an IdleStatUtil, so _stats cannot be copied straight from one of
    // them as the other pointers can.
    void Inject(EquipmentModule* equipment, GameResourcesModule* wallet, engine::Container& resolver,
                PlayerMeta* player, EquipmentEnergy* energy,
                engine::ISubscriber<EquipmentChanged>* equipmentChanged,
                engine::ISubscriber<ItemUpgradedEvent>* itemUpgraded,
                engine::ISubscriber<NotEnoughEnergyForEquipEvent>* notEnoughEnergy,
                engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                engine::IPublisher<AfterStatChanged>* afterStatChanged);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _subscriptions.clear(); }

    GameResourcesGrid* Grid() const { return _grid.Get(); }
    void UpdateStats();
    // Enters slot selection for the part, or leaves it when the part is the one already chosen.
    void SetForEquip(const ResourceData& part);
    void Deselect() { DisableAllBlock(); }
    void OnClickEquipmentSlot(EquipType slot);
    void DisableAllBlock();
    void ShowWarning();

    bool IsSelecting() const { return _currSelected.has_value(); }
    const std::vector<EquipmentSlot*>& Slots() const { return _equipmentSlots; }
    // Returns the event itself by mutable reference so that others can add listeners; the
    // reference is valid only as long as this view.
    engine::UiEvent<const ResourceData&>& OnUpgradeEquipmentSlot() { return _onUpgradeEquipmentSlot; }

    // Hands each scene reference to the visitor with its name. The names are string literals apart
    // from the identifiers, so renaming a member alone leaves the key the visitor sees unchanged.
    template <class V>
    void Visit(V& v) {
        v("_atkText", _atkText);
        v("_energyText", _energyText);
        v("_hpText", _hpText);
        v("_energyPopupWarning", _energyPopupWarning);
        v("_grid", _grid);
        v("_blockerBtn", _blockerBtn);
    }

private:
    bool HasEnoughEnergyToMove(EquipType from, EquipType to, const UnStackableGameResourceItem& item);

    // Borrowed pointers: the class declares no destructor to delete them, so their targets must
    // outlive their use here.
    EquipmentModule* _equipment = nullptr;
    GameResourcesModule* _wallet = nullptr;
    engine::Container* _resolver = nullptr;
    IdleStatUtil* _stats = nullptr;
    PlayerMeta* _player = nullptr;
    EquipmentEnergy* _energy = nullptr;
    engine::ISubscriber<EquipmentChanged>* _equipmentChanged = nullptr;
    engine::ISubscriber<ItemUpgradedEvent>* _itemUpgraded = nullptr;
    engine::ISubscriber<NotEnoughEnergyForEquipEvent>* _notEnoughEnergy = nullptr;
    engine::IPublisher<BeforeStatChanged>* _beforeStatChanged = nullptr;
    engine::IPublisher<AfterStatChanged>* _afterStatChanged = nullptr;
    std::vector<engine::Subscription> _subscriptions;
    std::vector<EquipmentSlot*> _equipmentSlots;
    // Held by value, so the choice does not depend on the grid keeping its own entry. Empty means
    // that no selection is in progress.
    std::optional<ResourceData> _currSelected;
    engine::UiEvent<const ResourceData&> _onUpgradeEquipmentSlot;
};

}  // namespace game
