/*
 * Drives a tabbed inventory page whose tabs share one parts grid. Tab requests go through
 * SwitchInventoryView to the tabs component, whose change listener, InventoryOnTabChanged, sets
 * the visible objects, sorting options and selection mode before the grid is refilled. Events from
 * the wallet, rarities, locks and equipment lead straight to the same refill in
 * UpdateInventoryView. An upgrade request takes a longer path: UpgradePart opens the upgrade tab
 * and parks the part, and Update offers it to the grid's selection callback later. Awake has to
 * succeed first, because later methods use _sortingOptions without testing it.
 */
#include "game/UI/Inventory/InventoryWindow.h"

#include <string>
#include <utility>

#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"

namespace game {

void InventoryWindow::Inject(IAnalyticsProvider* analytics,
                             engine::ISubscriber<GameResourceCountChanged>* resources,
                             engine::ISubscriber<RarityChanged>* rarity,
                             engine::ISubscriber<LockedPartEvent>* lockedPart,
                             engine::ISubscriber<EquipmentChanged>* equipmentChanged) {
    _analytics = analytics;
    _resources = resources;
    _rarity = rarity;
    _lockedPart = lockedPart;
    _equipmentChanged = equipmentChanged;
}

void InventoryWindow::Awake() {
    // Unbound entries are skipped. AddTo ties the listener to the window's destroy token, because
    // the lambda captures this.
    for (const engine::Ref<engine::Button>& ref : _backFromUpgradeViewBtn)
        if (engine::Button* back = ref.Get())
            back->OnClick()
                .AddListener([this] { SwitchInventoryView(InventoryTabType::StorageView); })
                .AddTo(DestroyCancellationToken());
    // This is an assignment, not an added listener: a later write to upgradeClick replaces this
    // handler.
    if (GameResourcesGrid* grid = _grid.Get())
        grid->Context().upgradeClick = [this](const ResourceData& part) { UpgradePart(part); };
    if (InventoryDefaultView* view = _defaultInventoryView.Get())
        view->OnUpgradeEquipmentSlot()
            .AddListener([this](const ResourceData& part) { UpgradePart(part); })
            .AddTo(DestroyCancellationToken());
    // Tab changes reach the window through this listener, so it has to be registered before the
    // first tab is opened.
    if (InventoryTabs* tabs = _inventoryTabs.Get())
        tabs->AddTabChangedListener([this](InventoryTab& tab) { InventoryOnTabChanged(tab); });
    // Fails early with a clear message, since InventoryOnTabChanged and GetPartsToDisplay
    // dereference _sortingOptions unchecked.
    if (!_sortingOptions.Get())
        throw engine::InvalidOperationException(
            "The InventoryWindow template's _sortingOptions is not bound");
    if (GameResourcesGrid* grid = _grid.Get()) _sortingOptions->DefaultInventory(*grid);
}

void InventoryWindow::Start() {
    // The four handlers ignore their event's contents and rebuild the list from current data. The
    // subscriptions are kept until OnDestroy, so events still arrive while the window is hidden
    // and UpdateInventoryView has to filter them out.
    if (_resources)
        _subscriptions.push_back(
            _resources->Subscribe([this](const GameResourceCountChanged&) { UpdateInventoryView(); }));
    if (_rarity)
        _subscriptions.push_back(_rarity->Subscribe([this](const RarityChanged&) { UpdateInventoryView(); }));
    if (_lockedPart)
        _subscriptions.push_back(
            _lockedPart->Subscribe([this](const LockedPartEvent&) { UpdateInventoryView(); }));
    if (_equipmentChanged)
        _subscriptions.push_back(
            _equipmentChanged->Subscribe([this](const EquipmentChanged&) { UpdateInventoryView(); }));
    InventoryTabs* tabs = _inventoryTabs.Get();
    // A fallback for tabs that still have no tab chosen; a tab that is already open is left alone.
    if (tabs && tabs->CurrentTab() == InventoryTabType::NotSpecified)
        tabs->ForceOpenTab(InventoryTabType::StorageView);
}

void InventoryWindow::OnEnable() {
    if (_analytics) {
        AnalyticsParameters parameters;
        parameters.Add("ScreenName", std::string(TypeName));
        _analytics->TrackEvent("ScreenOpened", parameters, AnalyticsNetworkType::Tenjin);
    }
    SwitchInventoryView(InventoryTabType::StorageView);
}

void InventoryWindow::SwitchInventoryView(InventoryTabType type) {
    if (InventoryTabs* tabs = _inventoryTabs.Get()) tabs->ForceOpenTab(type);
}

void InventoryWindow::InventoryOnTabChanged(InventoryTab& tab) {
    // This one flag decides three things: the default buttons show when it is true, while the
    // upgrade buttons and the grid's selection mode are on when it is false. The two button groups
    // are therefore never switched on together.
    const bool nav = InventoryTabsUtils::NavigationActive(tab.TabType);
    if (InventoryDefaultView* view = _defaultInventoryView.Get())
        view->GetObject().SetActive(tab.TabType == InventoryTabType::StorageView);
    if (engine::SceneObject* buttons = _defaultViewButtons.Get()) buttons->SetActive(nav);
    if (engine::SceneObject* buttons = _upgradeViewButtons.Get()) buttons->SetActive(!nav);
    // The choices of the panel go back to their defaults on every tab.
    InventorySortingOptions& options = *_sortingOptions;
    // Storage leaves equipped parts out, and the other tabs include them. The options are settled
    // before ChangeGrid and the refill at the end, which work from them.
    options.ShowEquippedItems = tab.TabType != InventoryTabType::StorageView;
    options.ClearOptions();
    if (GameResourcesGrid* grid = _grid.Get()) {
        grid->SetSelectionOn(!nav);
        options.ChangeGrid(*grid);
        // Must come before UpdateInventoryView, which tests the grid's own active flag: on
        // PetsView the grid is switched off here and the refill then skips it.
        grid->GetObject().SetActive(tab.TabType != InventoryTabType::PetsView &&
                                    tab.TabType != InventoryTabType::CollectablesView);
    }
    if (CollectablesGrid* collectables = _collectablesGrid.Get();
        collectables && tab.TabType == InventoryTabType::CollectablesView) {
        collectables->ClearSelection();
        collectables->UpdateContents(options.GetAllCollectables());
    }
    UpdateInventoryView();
}

void InventoryWindow::UpgradePart(const ResourceData& part) {
    SwitchInventoryView(InventoryTabType::UpgradeView);
    // The upgrade screen binds the grid's question when its tab opens; the part is offered after.
    _pendingUpgrade = part;
    // A second request made before the first is offered replaces the part and restarts the wait.
    _pendingFrames = 1;
}

void InventoryWindow::Update() {
    if (!_pendingUpgrade) return;
    // With the counter at 1, the first Update sees 1 > 0, lowers it to 0 and returns; the next
    // sees 0 and goes on. The part is thus offered on the second Update after the request.
    if (_pendingFrames-- > 0) return;
    // The request is taken out and cleared before the callback runs, so a new request made from
    // inside the callback is not wiped.
    const ResourceData part = std::move(*_pendingUpgrade);
    _pendingUpgrade.reset();
    GameResourcesGrid* grid = _grid.Get();
    if (!grid) return;
    // The grid marks the part only if a callback is bound and accepts it; a refusal leaves the
    // selection as it was.
    if (grid->Context().selectClick && grid->Context().selectClick(part)) grid->SwitchSelection(part, true);
    UpdateInventoryView();
}

std::vector<ResourceData> InventoryWindow::GetPartsToDisplay() const {
    InventoryTabs* tabs = _inventoryTabs.Get();
    // Without a tabs component the storage tab is assumed, which passes false to the sorting
    // options.
    const InventoryTabType tab = tabs ? tabs->CurrentTab() : InventoryTabType::StorageView;
    return _sortingOptions->GetPartsToDisplay(tab != InventoryTabType::StorageView);
}

void InventoryWindow::UpdateInventoryView() {
    // A change that arrives while the window is hidden is not queued; the next rebuild reads the
    // list afresh.
    if (!GetObject().ActiveInHierarchy()) return;
    if (GameResourcesGrid* grid = _grid.Get(); grid && grid->GetObject().ActiveSelf())
        grid->UpdateContents(GetPartsToDisplay());
}

}  // namespace game
