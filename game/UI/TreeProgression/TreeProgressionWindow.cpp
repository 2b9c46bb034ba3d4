/*
 * Runs the talent tree screen from creation to teardown. Awake makes the two panels and wires the
 * buttons; the first OnShow builds one TreeView per configured tree that has a tab with a page,
 * and later showings reuse them. Tab changes go through OnTabChanged, which sets _shown, the tree
 * that the reset button and scroll height follow. When a panel reports an upgrade or a reset,
 * UpdateTreeVisual redraws that tree from the module's current progress.
 */
#include "game/UI/TreeProgression/TreeProgressionWindow.h"

#include <string>
#include <utility>

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/serialization/EnumNames.h"
#include "game/Battle/RunAnalytics/AnalyticsUIExtensions.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Core/App/UI/UiWindowsManager.h"

namespace game {

void TreeProgressionWindow::Inject(engine::Container& resolver, TreeProgressionModule* module,
                                   AnalyticsUIExtensions* analytics, UiWindowsManager* windows,
                                   IResourceProvider* resources) {
    _resolver = &resolver;
    _module = module;
    _analytics = analytics;
    _windows = windows;
    _resources = resources;
}

// Loads the prototype by name and puts a copy under the window, using the container when one was
// injected. The result is null without a provider, name, prototype or T on the copy, and Awake
// then leaves that panel out.
template <class T>
T* TreeProgressionWindow::MakePanel(const std::string& name) {
    if (!_resources || name.empty()) return nullptr;
    std::shared_ptr<engine::SceneObject> prototype = _resources->Load<engine::SceneObject>(name);
    if (!prototype) return nullptr;
    engine::SceneObject& copy =
        _resolver ? engine::Instantiate(*_resolver, *prototype, &GetObject().GetTransform(), false)
                  : engine::Instantiate(*prototype, &GetObject().GetTransform(), false);
    // The panel stays hidden until a node tap or the reset button opens it.
    copy.SetActive(false);
    return copy.GetComponent<T>();
}

void TreeProgressionWindow::Awake() {
    if (TreeAbilityUpgradePanel* panel = MakePanel<TreeAbilityUpgradePanel>(_upgradePanelTemplate)) {
        _upgradePanel = engine::Ref<TreeAbilityUpgradePanel>(panel);
        _upgraded =
            panel->AbilityUpgrade.Subscribe([this](TreeAbilities::TreeType tree) { UpdateTreeVisual(tree); });
    }
    if (TreeResetProgressPanel* panel = MakePanel<TreeResetProgressPanel>(_resetPanelTemplate)) {
        _resetPanel = engine::Ref<TreeResetProgressPanel>(panel);
        _reset = panel->ResetProgressEvent.Subscribe(
            [this](TreeAbilities::TreeType tree) { UpdateTreeVisual(tree); });
    }
    if (engine::Button* button = _resetButton.Get())
        button->OnClick()
            .AddListener([this] {
                // _shown is read at the click, so the panel opens for the tab selected at that
                // moment.
                if (TreeResetProgressPanel* panel = _resetPanel.Get()) panel->Show(_shown);
            })
            .AddTo(DestroyCancellationToken());
    if (engine::Button* button = _closeButton.Get())
        button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void TreeProgressionWindow::OnShow() {
    // Building comes first because it creates the tab system used on the next line.
    if (!_built) BuildTrees();
    if (_tabSystem && !_tabs.empty()) _tabSystem->SelectTab(0);
    _isShown.SetValue(true);
}

void TreeProgressionWindow::OnDestroy() {
    // Both handlers capture this, so they must be gone before the window is.
    _upgraded.Dispose();
    _reset.Dispose();
    _isShown.SetValue(false);
}

void TreeProgressionWindow::Close() {
    // The panels are closed one by one because hiding only the window would leave their own active
    // flags set, and they would reappear with it.
    if (TreeAbilityUpgradePanel* panel = _upgradePanel.Get()) panel->CloseUpgradePanel();
    if (TreeResetProgressPanel* panel = _resetPanel.Get()) panel->Close();
    _isShown.SetValue(false);
    GetObject().SetActive(false);
}

void TreeProgressionWindow::BuildTrees() {
    // Set before the module check, so a first showing without a module still counts as the build.
    _built = true;
    std::vector<TreeProgressionTab*> tabs;
    for (TreeProgressionTab& tab : _tabs) tabs.push_back(&tab);
    _tabSystem = std::make_unique<TreeProgressionTabSystem>(std::move(tabs));
    _tabSystem->OnTabChanged()
        .AddListener([this](TreeProgressionTab* tab) { OnTabChanged(tab); })
        .AddTo(DestroyCancellationToken());
    if (!_module) return;
    const TreeView::Templates templates{_nodeTemplate.Get(), _activeLineTemplate.Get(),
                                        _inactiveLineTemplate.Get()};
    // Each view keeps references to the module, the tree asset and the page, so all three must
    // outlive it. A tree whose tab or page is absent gets no view.
    for (const auto& [type, asset] : _module->TreesConfig) {
        TreeProgressionTab* tab = _tabSystem->GetTab(type);
        engine::Transform* holder = tab ? tab->Holder() : nullptr;
        if (!holder) continue;
        auto view = std::make_unique<TreeView>(
            *_module, *asset, *holder, templates,
            [this](TreeAbilities::TreeType tree, const TreeAbilityData& node) {
                ShowUpgradeWindow(tree, node);
            },
            _spacing, _paddingTop, _paddingBottom, _resolver);
        view->BuildTree();
        _views[type] = std::move(view);
    }
    // Lines run between widget centres, so the widgets from BuildTree have to exist already.
    for (auto& [type, view] : _views) view->CreateConnectionsBetweenNodes();
    // Selecting last lets OnTabChanged find the listener attached and the view's height worked
    // out.
    if (!_tabs.empty()) _tabSystem->SelectTab(0);
}

void TreeProgressionWindow::OnTabChanged(TreeProgressionTab* tab) {
    if (!tab) return;
    // Stored first, since the tracked name, the reset button and the view lookup below all read
    // it. For the Attack tree the tracked name is "TreeProgressionWindow Attack".
    _shown = tab->TreeType;
    if (_analytics)
        _analytics->TrackWindowOpened(std::string(TypeName) + " " +
                                      std::string(engine::EnumToString(_shown)));
    RefreshResetButton();
    TreeView* view = View(_shown);
    engine::ScrollRect* scroll = _scroll.Get();
    if (!view || !scroll) return;
    if (engine::RectTransform* content = scroll->Content()) {
        // Only the height changes; the content keeps its width.
        engine::Vector2 size = content->SizeDelta();
        size.y = view->VerticalSize();
        content->SetSizeDelta(size);
    }
    // A normalized position is relative to the content's size, so it is set after the resize.
    scroll->SetVerticalNormalizedPosition(1.0f);
}

void TreeProgressionWindow::RefreshResetButton() {
    if (engine::Button* button = _resetButton.Get())
        button->SetInteractable(_module && _module->HasProgress(_shown));
}

// The module must already hold the new progress, as lines and nodes are both read from it. The
// tree need not be the one on screen, while the button always follows _shown.
void TreeProgressionWindow::UpdateTreeVisual(TreeAbilities::TreeType tree) {
    if (TreeView* view = View(tree)) {
        view->CreateConnectionsBetweenNodes();
        view->UpdateAbilitiesState();
    }
    RefreshResetButton();
}

void TreeProgressionWindow::ShowUpgradeWindow(TreeAbilities::TreeType tree, const TreeAbilityData& node) {
    TreeAbilityUpgradePanel* panel = _upgradePanel.Get();
    if (!panel) return;
    // The panel gets its node before it is shown, so it doesn't open on the previous one.
    panel->SetUp(tree, node);
    panel->Show();
    if (_analytics) _analytics->TrackWindowOpened(TreeAbilityUpgradePanel::TypeName);
}

TreeView* TreeProgressionWindow::View(TreeAbilities::TreeType tree) const {
    // Looking up with find avoids adding an empty entry, which the loop over _views would
    // dereference.
    auto found = _views.find(tree);
    return found == _views.end() ? nullptr : found->second.get();
}

}  // namespace game
