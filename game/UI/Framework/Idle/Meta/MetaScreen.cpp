/*
 * Drives the meta screen's tabs. Awake checks the template's tabs, builds the tab system over them
 * and selects the default one. Selections, whether from a tap, a navigation message or SelectTab,
 * go through the tab system and come back to OnTabSelected, which records the index, then calls
 * the listeners, then analytics, then the decor. The tab system holds pointers into _tabs, so that
 * vector must not be resized once Awake has run.
 */
#include "game/UI/Framework/Idle/Meta/MetaScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialization/EnumNames.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/UI/MetaDecor/MetaEnvironmentDecorController.h"

namespace game {

void MetaScreen::Inject(IAnalyticsProvider* analytics, engine::ISubscriber<IForceOpenTab>* openTab,
                        MetaEnvironmentDecorController* decor) {
    _analytics = analytics;
    _decor = decor;
    // The subscription captures this, which is why OnDestroy drops it. Without a subscriber the
    // screen still works, but no navigation message reaches it.
    if (openTab)
        _openTabSubscription.emplace(openTab->Subscribe([this](const IForceOpenTab& m) { Handle(m); }));
}

void MetaScreen::OnDestroy() {
    _openTabSubscription.reset();
}

void MetaScreen::Handle(const IForceOpenTab& message) {
    MetaScreenTab* tab = GetTab(message.TabType());
    // The error also covers a message that arrives before Awake has built the tab system.
    if (!tab || !_tabSystem) {
        engine::Log::Error("No tab with type " + std::string(engine::EnumName(message.TabType())) + " found");
        return;
    }
    SetNavigationVisible(true);
    // The tab is selected before its page receives the message. If it was already the current tab,
    // OnTabSelected returns early, but the page still gets the new parameters.
    _tabSystem->SelectTab(tab);
    tab->OpenWithParams(message);
}

// ValidateTabs uses this same switch to decide which kinds may be tabs, so a case added here also
// admits that kind to the template.
std::optional<std::string_view> MetaScreen::AnalyticsEventOf(MetaScreenTabType type) {
    switch (type) {
        case MetaScreenTabType::Shop:
            return "open_store";
        case MetaScreenTabType::Inventory:
            return "open_workshop";
        case MetaScreenTabType::Main:
            return "open_home";
        case MetaScreenTabType::Modes:
            return "open_challenges";
        case MetaScreenTabType::Gym:
            return "open_fitness";
        default:
            return std::nullopt;
    }
}

void MetaScreen::ValidateTabs() const {
    const std::string where = "The MetaScreen template's _tabs";
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        const MetaScreenTabType type = _tabs[i]._type;
        const std::string name(engine::EnumName(type));
        // None and Events have no event and are refused: an Events tab in third place is reported
        // as _tabs[2]._type.
        if (!AnalyticsEventOf(type))
            throw engine::InvalidOperationException(where + "[" + std::to_string(i) + "]._type is " + name +
                                                    ", which has no page of its own");
        // Comparing with the earlier entries alone is enough to meet each pair once. Duplicates
        // must go because GetTab returns the first match and would never reach the second.
        for (std::size_t j = 0; j < i; ++j) {
            if (_tabs[j]._type == type)
                throw engine::InvalidOperationException(where + " hold two tabs of type " + name);
        }
    }
    // An empty list fails here too: index 0 is not below size 0.
    if (_defaultTabIndex < 0 || static_cast<std::size_t>(_defaultTabIndex) >= _tabs.size())
        throw engine::InvalidOperationException("The MetaScreen template's _defaultTabIndex " +
                                                std::to_string(_defaultTabIndex) + " names no tab of its " +
                                                std::to_string(_tabs.size()));
}

void MetaScreen::Awake() {
    // Runs first so that a bad template throws before any tab is subscribed to or selected.
    ValidateTabs();
    std::vector<MetaScreenTab*> tabs;
    tabs.reserve(_tabs.size());
    for (MetaScreenTab& tab : _tabs) tabs.push_back(&tab);
    _tabSystem = std::make_unique<MetaScreenTabSystem>(std::move(tabs));
    // The listener must be in place before the default tab is selected; otherwise that first
    // selection would reach neither the listeners, nor analytics, nor the decor.
    _tabSystem->OnTabChanged()
        .AddListener([this](MetaScreenTab* tab) { OnTabSelected(tab); })
        .AddTo(DestroyCancellationToken());
    _tabSystem->SelectTab(_defaultTabIndex);
}

void MetaScreen::Start() {
    _currentTabIndex = _defaultTabIndex;
}

void MetaScreen::SubscribeTo(const void* owner, OnTabChanged callback) {
    for (auto& entry : _onTabChangedEvents) {
        if (entry.first == owner) {
            // Replacing in place keeps the owner's position in the calling order.
            entry.second = std::move(callback);
            return;
        }
    }
    _onTabChangedEvents.emplace_back(owner, std::move(callback));
}

void MetaScreen::UnsubscribeFrom(const void* owner) {
    std::erase_if(_onTabChangedEvents, [owner](const auto& entry) { return entry.first == owner; });
}

bool MetaScreen::SelectTab(MetaScreenTabType type) {
    MetaScreenTab* tab = GetTab(type);
    if (!tab || !_tabSystem) return false;
    _tabSystem->SelectTab(tab);
    return true;
}

void MetaScreen::SetNavigationVisible(bool visible) {
    if (engine::SceneObject* navigation = _navigation.Get()) navigation->SetActive(visible);
}

void MetaScreen::SetNavigationEnabled(bool enabled) {
    engine::SceneObject* navigation = _navigation.Get();
    if (!navigation) return;
    // The group is added on the first call if the navigation has none; later calls find it again.
    engine::CanvasGroup* group = navigation->GetComponent<engine::CanvasGroup>();
    if (!group) group = &navigation->AddComponent<engine::CanvasGroup>();
    group->SetInteractable(enabled);
}

MetaScreenTabType MetaScreen::CurrentTab() const {
    // Until the first selection the index is -1, which gives None.
    if (_currentTabIndex < 0 || static_cast<std::size_t>(_currentTabIndex) >= _tabs.size())
        return MetaScreenTabType::None;
    return _tabs[static_cast<std::size_t>(_currentTabIndex)]._type;
}

void MetaScreen::OnTabSelected(MetaScreenTab* tab) {
    if (!tab) return;
    // The index is the tab's distance from the start of _tabs, so the pointer must point into that
    // vector: the third tab gives 2.
    const auto index = static_cast<std::int32_t>(tab - _tabs.data());
    // Selecting the selected tab again changes nothing.
    if (index == _currentTabIndex) return;
    // Stored before the listeners run, so a listener that asks for CurrentTab already gets the new
    // tab.
    _currentTabIndex = index;
    const MetaScreenTabType type = tab->Type();
    // Over a copy: a listener may unsubscribe itself or another.
    const auto listeners = _onTabChangedEvents;
    for (const auto& [owner, listener] : listeners) {
        // The copy may still hold an owner removed by an earlier listener in this loop, so each
        // one is looked up in the live list before its call. An owner that first subscribes during
        // the loop is not in the copy and waits for the next change.
        const bool stillSubscribed =
            std::any_of(_onTabChangedEvents.begin(), _onTabChangedEvents.end(),
                        [owner = owner](const auto& entry) { return entry.first == owner; });
        if (stillSubscribed && listener) listener(type);
    }
    const std::optional<std::string_view> event = AnalyticsEventOf(type);
    if (!event)
        throw engine::ArgumentOutOfRangeException("The tab type " + std::string(engine::EnumName(type)) +
                                                  " has no analytics event");
    if (_analytics) {
        AnalyticsParameters parameters;
        // Gym is the one kind that sends a parameter with its event.
        if (type == MetaScreenTabType::Gym) parameters.Add("page_name", std::string("fitness_overview"));
        _analytics->TrackEvent(*event, parameters, AnalyticsNetworkType::Firebase);
    }
    ApplyDecor(type);
}

void MetaScreen::ApplyDecor(MetaScreenTabType type) {
    if (!_decor) return;
    switch (type) {
        case MetaScreenTabType::Modes:
            // The returned operation is not awaited, so the tab change does not wait for the
            // decor.
            _decor->DefaultDecor(false, false).Forget();
            break;
        case MetaScreenTabType::Gym:
            _decor->GymDecor();
            break;
        // Shop, Inventory and Main share this decor.
        default:
            _decor->DefaultDecor(true, true).Forget();
            break;
    }
}

}  // namespace game
