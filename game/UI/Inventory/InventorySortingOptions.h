#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Idle/Inventory/InventoryFilter.h"
#include "game/UI/Inventory/CollectablesInventoryItem.h"
#include "game/UI/Inventory/FilterToggle.h"

namespace engine {
class InputSystem;
}

namespace game {

class CollectablesModule;
class EquipmentModule;
class ICollectableEventsSource;
class GameResourcesGrid;
class GameResourcesModule;
class IDefinitionsProvider;
class IInventoryData;
class LockedPartsModule;
class UnSeenResourcesModule;
class UnStackableGameResourceItem;

// What the inventory's parts grid shows and in which order: the owned parts, kept to one part type when
// a type is chosen, sorted by the chosen property after the locked parts (equal parts keep their order),
// with the equipped parts in front on the tabs that show them. Owns the fold-out panel of the filter
// toggles (a tap outside it closes it) and clears the new-part badges of the shown parts when the
// inventory is left.
class InventorySortingOptions : public engine::Component, public engine::Injectable<InventorySortingOptions> {
public:
    static constexpr std::string_view TypeName = "InventorySortingOptions";

    engine::Ref<engine::Button> _button;
    engine::Color _activeToggleColor{1, 1, 1, 1};
    engine::Color _inactiveToggleColor{0.6f, 0.6f, 0.6f, 1};
    std::vector<engine::Ref<FilterToggle>> _filterByType;
    std::vector<engine::Ref<FilterToggle>> _filterByProperty;
    engine::Ref<engine::RectTransform> _optionsImg;
    engine::Vector2 _unfoldedSize;
    engine::Ref<engine::RectTransform> _mask;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _animateTime = 0.25f;
    engine::Ease _ease = engine::Ease::OutQuad;

    // Whether the grid shows the equipped parts too (the tabs other than the storage).
    bool ShowEquippedItems = false;

    void Inject(GameResourcesModule* wallet = nullptr, UnSeenResourcesModule* unSeen = nullptr,
                EquipmentModule* equipment = nullptr, IDefinitionsProvider* definitions = nullptr,
                LockedPartsModule* lockedParts = nullptr, const engine::InputSystem* input = nullptr,
                CollectablesModule* collectables = nullptr,
                ICollectableEventsSource* collectableEvents = nullptr) {
        _collectables = collectables;
        _collectableEvents = collectableEvents;
        _wallet = wallet;
        _unSeen = unSeen;
        _equipment = equipment;
        _definitions = definitions;
        _lockedParts = lockedParts;
        _input = input;
    }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { _animationSequence.Kill(); }

    // Binds the toggles and makes `grid` the one filled.
    void DefaultInventory(GameResourcesGrid& grid);
    // Clears the selection of the grid filled so far, then fills `grid`.
    void ChangeGrid(GameResourcesGrid& grid);
    // Back to all types in the default order, each reset rebuilding the grid.
    void ClearOptions();
    void UpdateInventoryView();
    void UpdateContent(InventoryFilter filter);
    // Chooses `filter` in its group: the type group's in the type, any other as the sort property.
    void UpdateFilterToggleView(InventoryFilter filter);
    // A frame later, what a tap on the grid's element `index` opens.
    void FocusOnElementInGrid(int index);

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool open);
    void Open();
    void Close();
    void ToggleVisibility();

    std::vector<ResourceData> GetPartsToDisplay(bool includeEquipped) const;
    // Stable; locked parts first, then the keys of the chosen property (none for a type filter).
    void SortEquipment(std::vector<ResourceData>& parts) const;
    // One item per live event with a collectable set, the most collected set first, then by set id.
    std::vector<CollectablesInventoryItem> GetAllCollectables() const;
    static bool GetPartTypeFilterValue(const IInventoryData* data, InventoryFilter filter);
    bool IsLocked(const UnStackableGameResourceItem& item) const;

    InventoryFilter FilterTypeChosen() const { return _filterType; }
    InventoryFilter FilterPropertyChosen() const { return _filterProperty; }
    GameResourcesGrid* ActiveGrid() const { return _activeGrid; }

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_activeToggleColor", _activeToggleColor);
        v("_inactiveToggleColor", _inactiveToggleColor);
        v("_filterByType", _filterByType);
        v("_filterByProperty", _filterByProperty);
        v("_optionsImg", _optionsImg);
        v("_unfoldedSize", _unfoldedSize);
        v("_mask", _mask);
        v("_canvasGroup", _canvasGroup);
        v("_animateTime", _animateTime);
        v("_ease", _ease);
    }

private:
    void BindToggle(FilterToggle& toggle);
    void ShowChoice(const std::vector<engine::Ref<FilterToggle>>& group, InventoryFilter filter);

    GameResourcesModule* _wallet = nullptr;
    UnSeenResourcesModule* _unSeen = nullptr;
    EquipmentModule* _equipment = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    LockedPartsModule* _lockedParts = nullptr;
    const engine::InputSystem* _input = nullptr;
    CollectablesModule* _collectables = nullptr;
    ICollectableEventsSource* _collectableEvents = nullptr;
    engine::Tween _animationSequence;
    bool _isOpen = false;
    bool _bound = false;
    InventoryFilter _filterType = InventoryFilter::Type_All;
    InventoryFilter _filterProperty = InventoryFilter::NotSelected;
    engine::RectTransform* _buttonRectTransform = nullptr;
    GameResourcesGrid* _activeGrid = nullptr;
};

}  // namespace game
