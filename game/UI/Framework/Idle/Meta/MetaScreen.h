#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/Abstract/IBackButtonHandler.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Framework/Idle/Meta/IForceOpenTab.h"
#include "game/UI/Framework/Idle/Meta/MetaScreenTab.h"
#include "game/UI/Framework/Idle/Meta/MetaScreenTabSystem.h"
#include "game/UI/Framework/Idle/Meta/MetaScreenTabType.h"

namespace game {

class IAnalyticsProvider;
class MetaEnvironmentDecorController;

// The meta scene's root window: the bottom navigation with its tabs and the screen area the selected
// tab's page lives in. It tracks the selected tab, tells its listeners of every change and reports the
// change to analytics. A template whose tabs are not five distinct page kinds is refused when it wakes.
class MetaScreen : public engine::Component,
                   public IUiWindow<MetaScreen>,
                   public engine::Injectable<MetaScreen>,
                   public IBackButtonHandler {
public:
    // The back key never takes the hub away.
    void HandleBackButton() override {}
    static constexpr std::string_view TypeName = "MetaScreen";
    using OnTabChanged = std::function<void(MetaScreenTabType)>;

    engine::Ref<engine::Transform> _tabsRoot;
    std::vector<MetaScreenTab> _tabs;
    std::int32_t _defaultTabIndex = 0;
    engine::Ref<engine::SceneObject> _navigation;
    // The power rating shown on the screen (its MightView component).
    engine::Ref<engine::SceneObject> _mightView;

    // The decor is absent outside the meta scene: tab changes then leave the 3D scene as it is.
    void Inject(IAnalyticsProvider* analytics, engine::ISubscriber<IForceOpenTab>* openTab = nullptr,
                MetaEnvironmentDecorController* decor = nullptr);

    // Opens the message's tab with the navigation shown and hands the message to its page; a tab kind
    // without a tab is logged and changes nothing.
    void Handle(const IForceOpenTab& message);

    engine::Component& WindowComponent() override { return *this; }
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    // The analytics event of a tab kind, or none for the kinds without a page of their own.
    static std::optional<std::string_view> AnalyticsEventOf(MetaScreenTabType type);

    // Calls `callback` with the new tab's kind on every tab change. One listener per owner: an owner
    // that subscribes again replaces its listener.
    void SubscribeTo(const void* owner, OnTabChanged callback);
    void UnsubscribeFrom(const void* owner);

    // Selects the first tab of that kind; false when there is none.
    bool SelectTab(MetaScreenTabType type);
    void SetNavigationVisible(bool visible);
    // Whether the navigation bar takes taps (the tutorial turns it off while it guides a tap).
    void SetNavigationEnabled(bool enabled);

    MetaScreenTabType CurrentTab() const;
    std::int32_t CurrentTabIndex() const { return _currentTabIndex; }
    engine::Transform* TabsRoot() const { return _tabsRoot.Get(); }
    engine::SceneObject* MightView() const { return _mightView.Get(); }
    // The first tab of that kind, or none.
    MetaScreenTab* GetTab(MetaScreenTabType type) {
        for (MetaScreenTab& tab : _tabs)
            if (tab.Type() == type) return &tab;
        return nullptr;
    }

    // The component of type T on the holder of the tab of that kind; none when there is no such tab
    // or its holder carries no such component.
    template <class T>
    T* TryGetTabScript(MetaScreenTabType type) {
        MetaScreenTab* tab = GetTab(type);
        engine::SceneObject* holder = tab ? tab->Holder() : nullptr;
        return holder ? holder->GetComponent<T>() : nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("_tabsRoot", _tabsRoot);
        v("_tabs", _tabs);
        v("_defaultTabIndex", _defaultTabIndex);
        v("_navigation", _navigation);
        v("_mightView", _mightView);
    }

private:
    void ValidateTabs() const;
    void OnTabSelected(MetaScreenTab* tab);

    void ApplyDecor(MetaScreenTabType type);

    IAnalyticsProvider* _analytics = nullptr;
    MetaEnvironmentDecorController* _decor = nullptr;
    std::optional<engine::Subscription> _openTabSubscription;
    std::unique_ptr<MetaScreenTabSystem> _tabSystem;
    std::vector<std::pair<const void*, OnTabChanged>> _onTabChangedEvents;
    std::int32_t _currentTabIndex = -1;
};

}  // namespace game
