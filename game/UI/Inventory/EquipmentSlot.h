#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartEvents.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

class EquipmentModule;
class IDefinitionsProvider;
class PartInfoWindow;
class UiWindowsManager;

// One slot of the chair on the storage tab: draws the part the slot holds and opens its part info
// window on a tap; during slot selection it lights up when it can take the chosen part (shaded when
// not) and reports a tap instead.
class EquipmentSlot : public engine::Component, public engine::Injectable<EquipmentSlot> {
public:
    static constexpr std::string_view TypeName = "EquipmentSlot";

    EquipType _equipType = EquipType::MainWeapon;
    engine::Ref<ResourceView> _resourceView;
    bool _allowPartActions = true;

    void Inject(IDefinitionsProvider* definitions, EquipmentModule* equipment, UiWindowsManager* windows,
                engine::ISubscriber<EquipmentChanged>* equipmentChanged,
                engine::ISubscriber<ItemUpgradedEvent>* itemUpgraded,
                engine::ISubscriber<RarityChanged>* rarityChanged,
                engine::ISubscriber<LockedPartEvent>* lockedPart);

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { _subscriptions.clear(); }

    // Redraws the slot from the equipment.
    void Setup(bool animate);
    void EnableEquip(const ResourceData& part);
    void DisableEquip();
    // Whether a gadget slot holds a part of the chosen gadget's group; true for the other slots.
    bool CheckCurrentEquipped(const ResourceData& part) const;
    void ShowProgressionUI();

    EquipType Slot() const { return _equipType; }
    bool CanTakeChosenPart() const { return _canTake; }
    engine::UiEvent<EquipType>& OnClickEquip() { return _onClickEquip; }
    engine::UiEvent<const ResourceData&>& OnClickUpgrade() { return _onClickUpgrade; }

    template <class V>
    void Visit(V& v) {
        v("_equipType", _equipType);
        v("_resourceView", _resourceView);
        v("_allowPartActions", _allowPartActions);
    }

private:
    void OnTap();

    IDefinitionsProvider* _definitions = nullptr;
    EquipmentModule* _equipment = nullptr;
    UiWindowsManager* _windows = nullptr;
    engine::ISubscriber<EquipmentChanged>* _equipmentChanged = nullptr;
    engine::ISubscriber<ItemUpgradedEvent>* _itemUpgraded = nullptr;
    engine::ISubscriber<RarityChanged>* _rarityChanged = nullptr;
    engine::ISubscriber<LockedPartEvent>* _lockedPart = nullptr;
    std::vector<engine::Subscription> _subscriptions;
    std::optional<ResourceData> _resourceData;
    PartInfoWindow* _infoWindow = nullptr;
    bool _isEquipping = false;
    bool _canTake = false;
    engine::UiEvent<EquipType> _onClickEquip;
    engine::UiEvent<const ResourceData&> _onClickUpgrade;
};

}  // namespace game
