/*
 * Declares the event window that holds the roulette's tabs, together with the data used to show
 * it. The window owns its tab records and the tab system built over them, and borrows its services
 * through Inject. The show data's one content is the name of a prefab that replaces the usual one,
 * so the look is chosen before the window exists.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUIOverridePrefabName.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Meta/LimitedEvents/UI/LimitedEventRouletteTab.h"
#include "game/UI/Framework/Animation/AnimateAppearFullScreen.h"
#include "game/Utils/Event.h"

namespace game {

class GameResourcesModule;
class IAnalyticsProvider;
class LimitedEventModule;
class UiWindowsManager;
// Declared early because window and show data name each other as template arguments; the full
// definition follows the window.
class LimitedEventRouletteWindowShowData;

// The event roulette's window: its tabs (the roulette first), a back button that only hides it, and the
// roulette's red dot. A new or ended event closes it for good.
class LimitedEventRouletteWindow
    : public engine::Component,
      public IUiWindow<LimitedEventRouletteWindow, LimitedEventRouletteWindowShowData>,
      public engine::Injectable<LimitedEventRouletteWindow> {
public:
    static constexpr std::string_view TypeName = "LimitedEventRouletteWindow";
    using ShowData = LimitedEventRouletteWindowShowData;

    engine::Ref<engine::Button> _backButton;
    // The tab system keeps pointers to these elements, so the vector must not grow, shrink or be
    // reassigned once BuildTabSystem has run.
    std::vector<LimitedEventRouletteTab> _tabs;
    // Both dots get the same state; which of the two can be seen is not decided here.
    engine::Ref<engine::SceneObject> _roulettePoi;
    engine::Ref<engine::SceneObject> _roulettePoiInactive;
    engine::Ref<AnimateAppearFullScreen> _appear;

    // Has to come before Awake: BuildTabSystem copies the module and windows pointers into the tab
    // system, and a later call would not reach it.
    void Inject(LimitedEventModule* module = nullptr, UiWindowsManager* windows = nullptr,
                IAnalyticsProvider* analytics = nullptr, GameResourcesModule* wallet = nullptr) {
        _module = module;
        _windows = windows;
        _analytics = analytics;
        _wallet = wallet;
    }
    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData parameters) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdatePoi();
    void OnTabChanged(LimitedEventRouletteTab* tab);
    void Hide();
    void Close();
    // Null until BuildTabSystem has run; the window keeps ownership.
    LimitedEventTabSystem* TabSystem() const { return _tabSystem.get(); }

    template <class V>
    void Visit(V& v) {
        v("_backButton", _backButton);
        v("_tabs", _tabs);
        v("_roulettePoi", _roulettePoi);
        v("_roulettePoiInactive", _roulettePoiInactive);
        v("_appear", _appear);
    }

private:
    void BuildTabSystem();

    LimitedEventModule* _module = nullptr;
    UiWindowsManager* _windows = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    GameResourcesModule* _wallet = nullptr;
    // Declared before the subscriptions, so it is destroyed after them and _tabChanged does not
    // outlast the object it listens to.
    std::unique_ptr<LimitedEventTabSystem> _tabSystem;
    engine::ReactiveSubscription _backClick;
    engine::ReactiveSubscription _tabChanged;
    // Ties the window to the module's reset, which calls Close.
    Event<>::Subscription _reset;
};

// The template of the running event's theme (empty: the default look).
class LimitedEventRouletteWindowShowData
    : public IUiWindowParams<LimitedEventRouletteWindow, LimitedEventRouletteWindowShowData>,
      public IUIOverridePrefabName {
public:
    // Explicit, so a plain string does not turn into show data by accident.
    explicit LimitedEventRouletteWindowShowData(std::string overridePrefabName = {})
        : _overridePrefabName(std::move(overridePrefabName)) {}
    const std::string& OverridePrefabName() const override { return _overridePrefabName; }

private:
    std::string _overridePrefabName;
};

}  // namespace game
