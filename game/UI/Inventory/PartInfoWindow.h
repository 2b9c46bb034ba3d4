#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentEvents.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/UI/Framework/Inventory/LockedParts/LockedPartButton.h"
#include "game/UI/Framework/Inventory/ResourceView.h"
#include "game/UI/Inventory/StatDescription.h"

namespace game {

class EquipmentEnergy;
class EquipmentModule;
class GameResourcesModule;
class IDefinitionsProvider;
class ILocalizationManager;
class PartsUpgradeModule;
class PlayerMeta;

// What the part info window shows and which actions it offers.
struct PartInfoShowData {
    ResourceData Data;
    // Run by Equip when the part cannot go to a slot at once (the grid's slot selection).
    std::function<void()> SelectSlot;
    std::function<void(const ResourceData&)> UpgradeAction;
    bool ShowButtons = true;
    EquipType Slot = EquipType::None;
    bool ApplyEffects = true;

    std::string DefId() const;
};

// The pop-up that describes one owned part: name with level and maximum level, its cell, its stats,
// its skill or description, and the actions Equip, Unequip, Upgrade and Lock. Equip puts the part into
// the slot the equipment names when the energy allows (a body always), else hands over to the grid's
// slot selection; Unequip empties the slot when the energy of what is left allows.
class PartInfoWindow : public engine::Component,
                       public IUiWindow<PartInfoWindow, PartInfoShowData>,
                       public engine::Injectable<PartInfoWindow> {
public:
    static constexpr std::string_view TypeName = "PartInfoWindow";
    static constexpr std::string_view LevelFormatKey = "LvlWithMaxLvl";
    static constexpr std::string_view WeaponSlotsKey = "PartInfoWindow_WeaponSlots";
    static constexpr std::string_view GadgetSlotsKey = "PartInfoWindow_GadgetSlots";

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Button> _blocker;
    engine::Ref<ResourceView> _partView;
    engine::Ref<LockedPartButton> _lockedPartButton;
    engine::Ref<engine::Button> _unEquipBtn;
    engine::Ref<engine::Button> _equipBtn;
    engine::Ref<engine::Button> _upgradeBtn;
    engine::Ref<StatDescription> _statDescription;
    engine::Ref<StatDescription> _additionalInfo;
    engine::Ref<engine::Image> _titleBg;
    engine::Ref<engine::SceneObject> _buttonsHolder;

    void Inject(IDefinitionsProvider& definitions, PartsUpgradeModule* upgrades, engine::Container& resolver,
                EquipmentModule* equipment, GameResourcesModule* wallet, ILocalizationManager* localization,
                PlayerMeta* player, EquipmentEnergy* energy,
                engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                engine::IPublisher<AfterStatChanged>* afterStatChanged,
                engine::IPublisher<NotEnoughEnergyForEquipEvent>* notEnoughEnergy);

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(PartInfoShowData parameters) override { _currData = std::move(parameters); }
    void OnShow() override { Setup(); }
    void Awake() override;

    void Setup();
    void Equip();
    void UnEquip();
    void Close();

    const PartInfoShowData& Current() const { return _currData; }
    // The stat lines made so far, shown or not.
    const std::vector<StatDescription*>& StatLines() const { return _statDescriptions; }

    template <class V>
    void Visit(V& v) {
        v("_title", _title);
        v("_close", _close);
        v("_blocker", _blocker);
        v("_partView", _partView);
        v("_lockedPartButton", _lockedPartButton);
        v("_unEquipBtn", _unEquipBtn);
        v("_equipBtn", _equipBtn);
        v("_upgradeBtn", _upgradeBtn);
        v("_statDescription", _statDescription);
        v("_additionalInfo", _additionalInfo);
        v("_titleBg", _titleBg);
        v("_buttonsHolder", _buttonsHolder);
    }

private:
    void Describe();
    void EnsureLines(std::size_t count);
    bool IsEquipped(EquipType& slot) const;

    IDefinitionsProvider* _definitions = nullptr;
    PartsUpgradeModule* _upgrades = nullptr;
    engine::Container* _resolver = nullptr;
    EquipmentModule* _equipment = nullptr;
    GameResourcesModule* _wallet = nullptr;
    ILocalizationManager* _localization = nullptr;
    PlayerMeta* _player = nullptr;
    EquipmentEnergy* _energy = nullptr;
    engine::IPublisher<BeforeStatChanged>* _beforeStatChanged = nullptr;
    engine::IPublisher<AfterStatChanged>* _afterStatChanged = nullptr;
    engine::IPublisher<NotEnoughEnergyForEquipEvent>* _notEnoughEnergy = nullptr;
    PartInfoShowData _currData;
    std::vector<StatDescription*> _statDescriptions;
};

}  // namespace game
