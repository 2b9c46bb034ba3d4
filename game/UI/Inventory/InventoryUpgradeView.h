/*
 * Declares the component behind a tab that upgrades one part by using up others, with the scene
 * references, injected services and slot operations it needs. A part arrives through SelectItem,
 * whose bool answer tells the grid whether to mark it as selected. Slot contents go through Place,
 * which takes the slot, an optional item and separate switches for sound and animation; Clear is
 * the case with no item. The scene references are public and listed by name in Visit, while the
 * services are private pointers that stay null until they are injected.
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Progress/Equipment/Parts/PartEvents.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/UI/Inventory/GameResourcesGrid.h"
#include "game/UI/Inventory/InventoryUpgradeSlot.h"

namespace game {

// Forward declarations are enough here because the header only names these types through pointers.
// Code that calls their methods needs the full headers.
class EquipmentModule;
class GameResourceBase;
class GameResourcesModule;
class IDefinitionsProvider;
class ILocalizationManager;
class IPartInventoryData;
class LockedPartsModule;
class PartsUpgradeModule;
class UiWindowsManager;

// The upgrade tab: one part in the main slot, other parts in the recycling slots beside it, the level
// before and after, the coin price (red when the wallet cannot pay) and the upgrade that recycles the
// parts into the main one. Auto recycle fills the empty slots with the weakest spare parts until the
// main part would reach its top level.
class InventoryUpgradeView : public engine::Component, public engine::Injectable<InventoryUpgradeView> {
public:
    static constexpr std::string_view TypeName = "InventoryUpgradeView";
    // This is a different key from the LevelFormatKey of PartInfoWindow, so the two level texts
    // are looked up separately.
    static constexpr std::string_view LevelFormatKey = "Lv";
    static constexpr std::string_view MaxKey = "MAX";

    engine::Ref<engine::SceneObject> _details;
    engine::Ref<InventoryUpgradeSlot> _mainSlot;
    engine::Ref<engine::Text> _oldLevelText;
    engine::Ref<engine::Text> _newLevelText;
    engine::Ref<engine::Image> _oldBar;
    engine::Ref<engine::Image> _newBar;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Button> _autoRecycleButton;
    engine::Ref<engine::SceneObject> _prompt;
    engine::Ref<engine::Text> _partName;
    engine::Ref<GameResourcesGrid> _grid;
    engine::Ref<engine::SceneObject> _equippedWarning;
    engine::Ref<engine::SceneObject> _gamepadWarning;
    // The number of recycling slots is the length of this list, not a constant in the class.
    std::vector<engine::Ref<InventoryUpgradeSlot>> _recyclingSlots;

    // Unlike the other parameters, definitions has no field of its own, so a later method cannot
    // reach it unless it is stored first.
    void Inject(IDefinitionsProvider* definitions, PartsUpgradeModule* upgrades, GameResourcesModule* wallet,
                EquipmentModule* equipment, LockedPartsModule* locks, UiWindowsManager* windows,
                ILocalizationManager* localization, engine::ISubscriber<ItemUpgradedEvent>* itemUpgraded,
                engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                engine::IPublisher<AfterStatChanged>* afterStatChanged);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Resetting an empty optional does nothing, so this also holds for a view that is destroyed
    // before it ever subscribed.
    void OnDestroy() override { _upgradedSubscription.reset(); }

    // The grid's question while the tab is open: whether the tapped part is now selected.
    bool SelectItem(const ResourceData& item);
    void UpgradePart();
    void AutoRecycle();
    // Empties the main slot by placing nullopt, with neither sound nor animation. The recycling
    // slots are not named here, so any effect on them has to come from Place.
    void Clear() { Place(MainSlot(), std::nullopt, false, false); }

    InventoryUpgradeSlot* MainSlot() const { return _mainSlot.Get(); }
    void RefreshPreview();

    // Hands the visitor every scene reference together with its name. The fields are passed as
    // non-const lvalues, so a visitor can fill them as well as read them. A new reference that is
    // not added here stays invisible to visitors, and changing a string changes the name under
    // which they see the field.
    template <class V>
    void Visit(V& v) {
        v("_details", _details);
        v("_mainSlot", _mainSlot);
        v("_oldLevelText", _oldLevelText);
        v("_newLevelText", _newLevelText);
        v("_oldBar", _oldBar);
        v("_newBar", _newBar);
        v("_priceText", _priceText);
        v("_upgradeButton", _upgradeButton);
        v("_autoRecycleButton", _autoRecycleButton);
        v("_prompt", _prompt);
        v("_partName", _partName);
        v("_grid", _grid);
        v("_equippedWarning", _equippedWarning);
        v("_gamepadWarning", _gamepadWarning);
        v("_recyclingSlots", _recyclingSlots);
    }

private:
    // An item of nullopt empties the slot. The slot is a plain pointer, so the same method serves
    // the main slot and the recycling ones.
    void Place(InventoryUpgradeSlot* slot, const std::optional<ResourceData>& item, bool sound, bool animate);
    void SetButtonsInteractable(bool interactable);
    void OnSlotAnimationDone();
    // The vector is a fresh copy, but its pointers are borrowed: they must not be used after the
    // items in the slots are gone.
    std::vector<const IPartInventoryData*> RecycledParts() const;
    std::string LevelText(std::int32_t level, bool isMax) const;
    // An unbound reference is skipped silently, so callers need no null test of their own.
    static void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
        if (engine::SceneObject* target = object.Get()) target->SetActive(shown);
    }

    // These raw pointers are borrowed; the view does not delete them, so the services must outlive
    // their use here.
    PartsUpgradeModule* _upgrades = nullptr;
    const GameResourceBase* _coins = nullptr;
    GameResourcesModule* _wallet = nullptr;
    EquipmentModule* _equipment = nullptr;
    LockedPartsModule* _locks = nullptr;
    UiWindowsManager* _windows = nullptr;
    ILocalizationManager* _localization = nullptr;
    engine::ISubscriber<ItemUpgradedEvent>* _itemUpgraded = nullptr;
    engine::IPublisher<BeforeStatChanged>* _beforeStatChanged = nullptr;
    engine::IPublisher<AfterStatChanged>* _afterStatChanged = nullptr;
    // Held by value, so the subscription lasts no longer than the view. It is empty until one is
    // stored.
    std::optional<engine::Subscription> _upgradedSubscription;
};

}  // namespace game
