/*
 * Drives the filter and sort panel of the inventory and fills the active grid with the result. A
 * toggle or UpdateContent changes one of two independent choices, _filterType or _filterProperty,
 * and UpdateInventoryView then rebuilds the list through GetPartsToDisplay and SortEquipment.
 * DefaultInventory binds the toggles and sets the grid, ChangeGrid switches it, and without a grid
 * no refresh happens. The panel itself folds and unfolds with tweens, and _isOpen changes only
 * when a tween completes. Collectables are sorted separately and returned to the caller.
 */
#include "game/UI/Inventory/InventorySortingOptions.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/async/FrameAwaiters.h"
#include "engine/async/Task.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ToggleGroup.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Collectables/CollectableSetConfig.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Pets/PetInventoryData.h"
#include "game/Progress/Equipment/Collectables/CollectablesModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/LockedPartsModule/LockedPartsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/GameResources/UnSeenResourcesModule.h"
#include "game/UI/Framework/RectTransformExtensions.h"
#include "game/UI/Inventory/GameResourcesGrid.h"
#include "game/UI/Inventory/ICollectableEventsSource.h"
#include "game/Utils/InputExtensions.h"

namespace game {
namespace {

// The result points into the entry's own item data, so it must not be used after that data is
// gone. Null means the entry has no item data or is not a part.
const IPartInventoryData* ShownPartOf(const ResourceData& entry) {
    if (!entry.inventoryData || !entry.inventoryData->ItemData) return nullptr;
    return dynamic_cast<const IPartInventoryData*>(entry.inventoryData->ItemData.get());
}

// Sort keys in the order they are compared; a larger key sorts first unless it is negated.
struct PartKeys {
    bool locked = false;
    std::int64_t date = 0;
    std::int32_t tier = 0;
    std::int32_t stars = 0;
    std::int32_t exp = 0;
    std::int32_t rarity = 0;
    std::int32_t type = 0;
    // Borrowed from the part, not copied, so the keys are good only while the item data they were
    // read from lives.
    const std::string* id = nullptr;
};

// An entry that is not a part keeps zeros and a null id; only its lock flag is filled in.
PartKeys KeysOf(const ResourceData& entry, bool locked) {
    PartKeys keys;
    keys.locked = locked;
    if (const IPartInventoryData* part = ShownPartOf(entry)) {
        keys.date = part->ReceiptDate().Ticks();
        keys.tier = static_cast<std::int32_t>(part->Tier());
        keys.stars = part->Stars();
        keys.exp = part->TotalExp();
        keys.rarity = static_cast<std::int32_t>(part->RarityGrade());
        keys.type = static_cast<std::int32_t>(part->Type());
        keys.id = &part->DefId();
    }
    return keys;
}

// -1 when a sorts before b, 1 after, 0 for equal keys.
int Compare(const PartKeys& a, const PartKeys& b, InventoryFilter property) {
    auto descending = [](auto x, auto y) { return x > y ? -1 : (x < y ? 1 : 0); };
    // Locked parts lead under every property, before any other key is looked at.
    if (a.locked != b.locked) return a.locked ? -1 : 1;
    const int tier = descending(a.tier, b.tier);
    const int exp = descending(a.exp, b.exp);
    const int rarity = descending(a.rarity, b.rarity);
    const int stars = descending(a.stars, b.stars);
    // The sign is flipped so that lower type values come first: for types 1 and 2 descending gives
    // 1, which becomes -1, and type 1 leads.
    const int type = -descending(a.type, b.type);
    const int id = a.id && b.id ? descending(*a.id, *b.id) : 0;
    // Starts as zeros because only the date order fills all seven places; a zero left at the end
    // counts as a tie and is passed over.
    int chain[7] = {};
    switch (property) {
        case InventoryFilter::Property_Date:
            chain[0] = descending(a.date, b.date);
            std::tie(chain[1], chain[2], chain[3], chain[4], chain[5], chain[6]) =
                std::tuple(tier, exp, rarity, stars, type, id);
            break;
        // Tier still outranks stars here. With equal locks and tiers, a part with 2 stars and 50
        // exp beats one with 1 star and 900 exp, whereas Property_Level puts the second one first.
        case InventoryFilter::Property_Stars:
            std::tie(chain[0], chain[1], chain[2], chain[3], chain[4], chain[5]) =
                std::tuple(tier, stars, exp, rarity, type, id);
            break;
        case InventoryFilter::Property_Rarity:
            std::tie(chain[0], chain[1], chain[2], chain[3], chain[4], chain[5]) =
                std::tuple(rarity, tier, exp, stars, type, id);
            break;
        case InventoryFilter::Property_Level:
            std::tie(chain[0], chain[1], chain[2], chain[3], chain[4], chain[5]) =
                std::tuple(exp, tier, rarity, stars, type, id);
            break;
        // Any other value, NotSelected included, orders by tier and then exp, and the receipt date
        // plays no part.
        default:
            std::tie(chain[0], chain[1], chain[2], chain[3], chain[4], chain[5]) =
                std::tuple(tier, exp, rarity, stars, type, id);
            break;
    }
    for (int key : chain)
        if (key != 0) return key;
    return 0;
}

// The grid pointer is held across the wait, so the grid must still exist a frame later. If the
// token is cancelled first, the coroutine ends without touching it.
engine::Task<void> FocusAfterAFrame(GameResourcesGrid* grid, int index, engine::CancellationToken token) {
    const bool next = co_await engine::NextFrame(token).SuppressCancellationThrow();
    if (!next) co_return;
    grid->FocusOnElement(index);
}

}  // namespace

void InventorySortingOptions::Awake() {
    if (engine::Button* button = _button.Get()) {
        _buttonRectTransform = button->GetObject().GetRectTransform();
        button->OnClick().AddListener([this] { ToggleVisibility(); }).AddTo(DestroyCancellationToken());
    }
    // Starts folded at full width and zero height, so that Open has only the height to animate.
    if (engine::RectTransform* mask = _mask.Get()) mask->SetSizeDelta({_unfoldedSize.x, 0});
    SetIsOpen(false);
}

void InventorySortingOptions::Update() {
    if (!_isOpen || !_input) return;
    engine::Vector3 position;
    if (!InputExtensions::TouchBegin(*_input, position)) return;
    const engine::Vector2 point(position.x, position.y);
    // A touch on the button is left to its own click listener, which toggles the panel; closing
    // here as well would have both act on the same tap.
    const bool onButton =
        _buttonRectTransform && RectTransformExtensions::ContainsScreenPoint(*_buttonRectTransform, point);
    const bool onPanel = _mask.Get() && RectTransformExtensions::ContainsScreenPoint(*_mask.Get(), point);
    if (!onButton && !onPanel) Close();
}

// Leaving the screen counts as having seen what the active grid held. Entries without inventory
// data have no Guid to mark, and an empty list is not sent.
void InventorySortingOptions::OnDisable() {
    if (!_activeGrid || !_unSeen) return;
    std::vector<engine::Guid> shown;
    for (const ResourceData& entry : _activeGrid->CachedContent())
        if (entry.inventoryData) shown.push_back(entry.inventoryData->Guid);
    if (!shown.empty()) _unSeen->MarkResourcesAsSeen(&shown);
}

void InventorySortingOptions::DefaultInventory(GameResourcesGrid& grid) {
    // The toggles are bound only once. Later calls just change the grid, since binding again would
    // add a second listener to each toggle and refresh the grid twice per tap.
    if (!_bound) {
        _bound = true;
        for (auto* group : {&_filterByType, &_filterByProperty})
            for (const engine::Ref<FilterToggle>& ref : *group)
                if (FilterToggle* toggle = ref.Get()) BindToggle(*toggle);
    }
    _activeGrid = &grid;
}

void InventorySortingOptions::BindToggle(FilterToggle& toggle) {
    if (engine::Text* label = toggle.Label.Get()) label->SetColor(_inactiveToggleColor);
    FilterToggle* self = &toggle;
    toggle.OnValueChanged()
        .AddListener([this, self](bool on) {
            // Turning off while another toggle of the group is on leaves the choice to that one.
            if (!on && self->Group() && self->Group()->AnyTogglesOn()) return;
            UpdateFilterToggleView(on ? self->FilterType : InventoryFilter::NotSelected);
            UpdateInventoryView();
        })
        .AddTo(DestroyCancellationToken());
}

void InventorySortingOptions::ChangeGrid(GameResourcesGrid& grid) {
    // The old grid loses its selection before the switch; passing the grid that is already active
    // clears its selection too.
    if (_activeGrid) _activeGrid->ClearSelection();
    _activeGrid = &grid;
}

void InventorySortingOptions::ClearOptions() {
    if (_activeGrid && _activeGrid->TabType() == InventoryTabType::PetsView) return;
    // Each call sets whichever of the two choices FilterByType assigns the value to, then
    // refreshes, so the list settles with the second call.
    UpdateContent(InventoryFilter::Type_All);
    UpdateContent(InventoryFilter::NotSelected);
}

void InventorySortingOptions::UpdateContent(InventoryFilter filter) {
    UpdateFilterToggleView(filter);
    UpdateInventoryView();
}

void InventorySortingOptions::UpdateInventoryView() {
    if (!_activeGrid) return;
    const InventoryTabType tab = _activeGrid->TabType();
    // The pets and the collectables have grids of their own, which fill themselves.
    if (tab == InventoryTabType::PetsView || tab == InventoryTabType::CollectablesView) return;
    _activeGrid->UpdateContents(GetPartsToDisplay(ShowEquippedItems));
}

void InventorySortingOptions::UpdateFilterToggleView(InventoryFilter filter) {
    // Only the group that owns the filter is repainted, so a choice in the other group stays in
    // force and stays highlighted.
    if (InventoryFilterExtensions::FilterByType(filter)) {
        _filterType = filter;
        ShowChoice(_filterByType, filter);
    } else {
        _filterProperty = filter;
        ShowChoice(_filterByProperty, filter);
    }
}

void InventorySortingOptions::ShowChoice(const std::vector<engine::Ref<FilterToggle>>& group,
                                         InventoryFilter filter) {
    for (const engine::Ref<FilterToggle>& ref : group) {
        FilterToggle* toggle = ref.Get();
        if (!toggle) continue;
        const bool chosen = toggle->FilterType == filter;
        if (engine::SceneObject* selected = toggle->Selected.Get()) selected->SetActive(chosen);
        if (engine::Text* label = toggle->Label.Get())
            label->SetColor(chosen ? _activeToggleColor : _inactiveToggleColor);
    }
}

void InventorySortingOptions::FocusOnElementInGrid(int index) {
    if (!_activeGrid) return;
    FocusAfterAFrame(_activeGrid, index, DestroyCancellationToken()).Forget();
}

// Keeps the flag and the canvas group in step: a closed panel neither reacts to input nor blocks
// touches meant for what lies beneath it.
void InventorySortingOptions::SetIsOpen(bool open) {
    _isOpen = open;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(open);
        group->SetBlocksRaycasts(open);
    }
}

void InventorySortingOptions::ToggleVisibility() {
    if (_isOpen)
        Close();
    else
        Open();
}

void InventorySortingOptions::Open() {
    // Stops a running fold first, so that two sequences do not pull the same mask and arrow in
    // different directions.
    _animationSequence.Kill();
    engine::Sequence sequence = engine::Sequence::Create(this);
    if (engine::RectTransform* mask = _mask.Get())
        sequence.Join(engine::TweenSizeDelta(*mask, _unfoldedSize, _animateTime).SetEase(_ease));
    if (engine::RectTransform* arrow = _optionsImg.Get())
        sequence.Join(engine::TweenLocalRotate(*arrow, {0, 0, 180}, _animateTime).SetEase(_ease));
    // Input is enabled only once the panel is fully unfolded. Until then _isOpen is still false,
    // so another tap on the button starts Open again rather than Close.
    sequence.OnComplete([this] { SetIsOpen(true); });
    _animationSequence = sequence;
}

void InventorySortingOptions::Close() {
    _animationSequence.Kill();
    engine::Sequence sequence = engine::Sequence::Create(this);
    // Folding takes half the unfolding time: 0.4 for _animateTime gives 0.2 here. _isOpen stays
    // true until it ends.
    const float duration = _animateTime * 0.5f;
    if (engine::RectTransform* mask = _mask.Get())
        sequence.Join(engine::TweenSizeDelta(*mask, {_unfoldedSize.x, 0}, duration).SetEase(_ease));
    if (engine::RectTransform* arrow = _optionsImg.Get())
        sequence.Join(engine::TweenLocalRotate(*arrow, {0, 0, 0}, duration).SetEase(_ease));
    sequence.OnComplete([this] { SetIsOpen(false); });
    _animationSequence = sequence;
}

// Builds two lists, each sorted by itself, and puts the equipped one in front, so a weak equipped
// part still precedes a stronger one from the wallet. The type filter applies to the wallet's
// parts only; equipped ones are listed whatever their type. Without the equipment module or the
// definitions, the wallet's list is returned alone.
std::vector<ResourceData> InventorySortingOptions::GetPartsToDisplay(bool includeEquipped) const {
    std::vector<ResourceData> inventory;
    if (_wallet)
        for (ResourceData& item : _wallet->GetAllResources()) {
            const IPartInventoryData* part = ShownPartOf(item);
            if (!item.resource || !part) continue;
            // Type_All has to be tested here because GetPartTypeFilterValue answers false for it,
            // which would empty the list.
            if (_filterType != InventoryFilter::Type_All && !GetPartTypeFilterValue(part, _filterType))
                continue;
            inventory.push_back(std::move(item));
        }
    SortEquipment(inventory);
    if (!includeEquipped || !_equipment || !_definitions) return inventory;

    std::vector<ResourceData> parts;
    for (const auto& entry : _equipment->Data()) {
        const std::optional<UnStackableGameResourceItem>& item = entry.second;
        if (!item) continue;
        if (item->ItemData && dynamic_cast<const PetInventoryData*>(item->ItemData.get())) continue;
        GameResourceBase* definition = nullptr;
        // An equipped item whose definition cannot be found is left out, as an entry needs a
        // definition to be built from.
        if (!item->ItemData || !_definitions->TryGet<GameResourceBase>(item->ItemData->DefId(), definition))
            continue;
        const bool unseen = _unSeen && _unSeen->Contains(item->Guid);
        // The entry gets its own copy of the item, so it does not point into the equipment
        // module's slot, which may change while the grid still shows it.
        parts.emplace_back(definition, 1, unseen, std::make_shared<UnStackableGameResourceItem>(*item), true);
    }
    SortEquipment(parts);
    parts.insert(parts.end(), std::make_move_iterator(inventory.begin()),
                 std::make_move_iterator(inventory.end()));
    return parts;
}

void InventorySortingOptions::SortEquipment(std::vector<ResourceData>& parts) const {
    // A type filter says nothing about order, so the list keeps the order it came in.
    if (InventoryFilterExtensions::FilterByType(_filterProperty)) return;
    // Keys are computed once per part and sorted together with the part's index, which spares the
    // casts and the lock lookup in every comparison. By level, three parts alike but for exp 10,
    // 30 and 10 give the index order 1, 0, 2: the stable sort keeps equal parts as they were.
    std::vector<std::pair<PartKeys, std::size_t>> keys;
    keys.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool locked = parts[i].inventoryData && IsLocked(*parts[i].inventoryData);
        keys.emplace_back(KeysOf(parts[i], locked), i);
    }
    const InventoryFilter property = _filterProperty;
    std::stable_sort(keys.begin(), keys.end(), [property](const auto& a, const auto& b) {
        return Compare(a.first, b.first, property) < 0;
    });
    std::vector<ResourceData> sorted;
    sorted.reserve(parts.size());
    // Each index occurs exactly once, so no entry is moved from twice. The keys' id pointers are
    // not read any more at this point.
    for (const auto& [key, index] : keys) sorted.push_back(std::move(parts[index]));
    parts = std::move(sorted);
}

// Orders by set level, highest first, then by set id, lowest first. Items of sets at levels 2, 5
// and 2 come out as 5, 2, 2, the last two by id. Without an events source the result is empty.
std::vector<CollectablesInventoryItem> InventorySortingOptions::GetAllCollectables() const {
    if (!_collectableEvents) return {};
    std::vector<CollectablesInventoryItem> items = _collectableEvents->GetEventCollectables();
    std::vector<std::pair<std::int32_t, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CollectableSetConfig* set = items[i].CollectableSetConfig;
        // A missing set or collectables module counts as level 0, so such items sink to the end
        // instead of being dropped.
        keys.emplace_back(set && _collectables ? _collectables->CollectablesSetLvl(set->Id()) : 0, i);
    }
    // The comparison reads set ids from items through the indices, so items must stay untouched
    // until the sort is done; the moves come afterwards.
    std::stable_sort(keys.begin(), keys.end(), [&items](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        const CollectableSetConfig* setA = items[a.second].CollectableSetConfig;
        const CollectableSetConfig* setB = items[b.second].CollectableSetConfig;
        return setA && setB && setA->Id() < setB->Id();
    });
    std::vector<CollectablesInventoryItem> sorted;
    sorted.reserve(items.size());
    for (const auto& [level, index] : keys) sorted.push_back(std::move(items[index]));
    return sorted;
}

bool InventorySortingOptions::GetPartTypeFilterValue(const IInventoryData* data, InventoryFilter filter) {
    const auto* part = dynamic_cast<const IPartInventoryData*>(data);
    if (!part) return false;
    switch (filter) {
        case InventoryFilter::Type_Body:
            return part->Type() == PartType::Body;
        case InventoryFilter::Type_Weapon:
            return part->Type() == PartType::Weapon;
        case InventoryFilter::Type_Gadget:
            // Gamepads have no filter of their own and are shown together with gadgets.
            return part->Type() == PartType::Gadget || part->Type() == PartType::Gamepad;
        default:
            return false;
    }
}

// Without the module no part counts as locked, and sorting goes by the other keys alone.
bool InventorySortingOptions::IsLocked(const UnStackableGameResourceItem& item) const {
    return _lockedParts && _lockedParts->IsItemLocked(item);
}

}  // namespace game
