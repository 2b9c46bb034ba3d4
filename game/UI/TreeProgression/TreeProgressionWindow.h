/*
 * Holds what the talent tree screen keeps between showings: the injected services, the two panels,
 * one view per tree and the selected tree. The views and the tab system stay empty until the first
 * OnShow, so View returns null before that. Code that changes a tree's progress calls
 * UpdateTreeVisual to bring the screen up to date, and code waiting on the window watches IsShown.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/math/Fwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLine.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/TreeProgression/TreeAbilityUI.h"
#include "game/UI/TreeProgression/TreeAbilityUpgradePanel.h"
#include "game/UI/TreeProgression/TreeProgressionTab.h"
#include "game/UI/TreeProgression/TreeResetProgressPanel.h"
#include "game/UI/TreeProgression/TreeView.h"
#include "game/Utils/Event.h"

namespace game {

class AnalyticsUIExtensions;
class IResourceProvider;
class UiWindowsManager;

// The talent trees' screen: a tab per tree whose page lays the tree's nodes out joined by lines; a tap
// on a node opens its upgrade panel, the reset button the reset panel of the tree shown. The trees are
// built on the first showing and kept.
class TreeProgressionWindow : public engine::Component,
                              public IAwaitableWindow,
                              public IUiWindow<TreeProgressionWindow>,
                              public engine::Injectable<TreeProgressionWindow> {
public:
    static constexpr std::string_view TypeName = "TreeProgressionWindow";

    // Without this template no node widgets are made.
    engine::Ref<TreeAbilityUI> _nodeTemplate;
    // Both line templates are needed: if either is unset, no lines are drawn at all, not even of
    // the other kind.
    engine::Ref<engine::UiLine> _activeLineTemplate;
    engine::Ref<engine::UiLine> _inactiveLineTemplate;
    engine::Ref<engine::SceneObject> _levelTemplate;
    // The tab system keeps pointers to these elements, so the vector must not grow, shrink or be
    // reordered after the first showing.
    std::vector<TreeProgressionTab> _tabs;
    engine::Ref<engine::ScrollRect> _scroll;
    // Added to each node's y, so -120 puts a node of grid row 0 at y = -120. The page height uses
    // the absolute values of both paddings.
    float _paddingTop = -120.0f;
    float _paddingBottom = 120.0f;
    // Multiplies a node's grid position: one grid step is 200 units on either axis.
    engine::Vector2 _spacing{200.0f, 200.0f};
    // The templates the two panels are made from, under the window.
    std::string _upgradePanelTemplate = "TreeAbilityUpgradePanel";
    std::string _resetPanelTemplate = "TreeResetProgressPanel";
    engine::Ref<engine::Button> _resetButton;
    engine::Ref<engine::Button> _closeButton;

    // Everything but the container may be null; the features that depend on an absent service are
    // then skipped.
    void Inject(engine::Container& resolver, TreeProgressionModule* module = nullptr,
                AnalyticsUIExtensions* analytics = nullptr, UiWindowsManager* windows = nullptr,
                IResourceProvider* resources = nullptr);

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;
    void Close();

    void UpdateTreeVisual(TreeAbilities::TreeType tree);
    void ShowUpgradeWindow(TreeAbilities::TreeType tree, const TreeAbilityData& node);

    TreeAbilityUpgradePanel* UpgradePanel() const { return _upgradePanel.Get(); }
    TreeResetProgressPanel* ResetPanel() const { return _resetPanel.Get(); }
    // Null before the first showing and for a tree that has no tab page. The window keeps
    // ownership.
    TreeView* View(TreeAbilities::TreeType tree) const;
    TreeAbilities::TreeType Shown() const { return _shown; }

    // Covers the configured fields only; injected services and built views are left out. The keys
    // are separate strings, so renaming a member doesn't rename its key.
    template <class V>
    void Visit(V& v) {
        v("_nodeTemplate", _nodeTemplate);
        v("_activeLineTemplate", _activeLineTemplate);
        v("_inactiveLineTemplate", _inactiveLineTemplate);
        v("_levelTemplate", _levelTemplate);
        v("_tabs", _tabs);
        v("_scroll", _scroll);
        v("_paddingTop", _paddingTop);
        v("_paddingBottom", _paddingBottom);
        v("_spacing", _spacing);
        v("_upgradePanelTemplate", _upgradePanelTemplate);
        v("_resetPanelTemplate", _resetPanelTemplate);
        v("_resetButton", _resetButton);
        v("_closeButton", _closeButton);
    }

private:
    // Defined in the .cpp file, so it can be used only from there.
    template <class T>
    T* MakePanel(const std::string& name);
    void BuildTrees();
    void OnTabChanged(TreeProgressionTab* tab);
    void RefreshResetButton();

    engine::Container* _resolver = nullptr;
    TreeProgressionModule* _module = nullptr;
    AnalyticsUIExtensions* _analytics = nullptr;
    UiWindowsManager* _windows = nullptr;
    IResourceProvider* _resources = nullptr;
    // Starts true, before OnShow has run; Close and OnDestroy set it to false.
    engine::ReactiveProperty<bool> _isShown{true};
    engine::Ref<TreeAbilityUpgradePanel> _upgradePanel;
    engine::Ref<TreeResetProgressPanel> _resetPanel;
    // Owned through pointers so that a view keeps its address, which its node click handlers
    // capture.
    std::map<TreeAbilities::TreeType, std::unique_ptr<TreeView>> _views;
    std::unique_ptr<TreeProgressionTabSystem> _tabSystem;
    bool _built = false;
    TreeAbilities::TreeType _shown = TreeAbilities::TreeType::Attack;
    // Kept so that OnDestroy can end the two panel subscriptions made in Awake.
    Event<TreeAbilities::TreeType>::Subscription _upgraded;
    Event<TreeAbilities::TreeType>::Subscription _reset;
};

}  // namespace game
