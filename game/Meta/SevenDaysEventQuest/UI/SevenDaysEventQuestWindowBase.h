/*
 * Presents a quest module's state and sends claims back to it. OnShow marks the window as shown,
 * builds the tabs on first use, selects a day and fills the bar, total and dots. A tab change sets
 * the current day and rebuilds the rows, while a quest update refreshes the rows, bar, total and
 * dots for the day already chosen. Rows are views kept in one list and reused between days. The
 * module and container must be injected before the window starts and is shown.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/Container.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Core/App/Analytics/AnalyticsNetworkType.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/SevenDaysEventQuest/UI/DaysTabSystem.h"
#include "game/Meta/SevenDaysEventQuest/UI/ProgressBarWithDynamicRewards.h"
#include "game/Meta/SevenDaysEventQuest/UI/SevenDaysEventDayTab.h"
#include "game/Meta/Tasks/IProgressableData.h"
#include "game/Meta/Tasks/UI/TaskElementView.h"
#include "game/UI/Framework/WindowWithVisualTimer.h"
#include "game/Utils/Event.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/TransformUtils.h"

namespace game {

// A seven-days quest's window: one tab per day (the current day selected when it opens), the selected
// day's task rows with their claims, the points bar, the points total and the time left. It closes when
// the quest ends.
template <class TWindow, class TModule>
class SevenDaysEventQuestWindowBase : public WindowWithVisualTimer, public IUiWindow<TWindow> {
public:
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<engine::Ref<SevenDaysEventDayTab>> _tabs;
    engine::Ref<ProgressBarWithDynamicRewards> _progressBar;
    engine::Ref<engine::Text> _currentProgress;
    engine::Ref<TaskElementView> _prototype;
    engine::Ref<engine::ScrollRect> _scroller;
    engine::Ref<engine::Transform> _tasksRoot;
    // Between two rows.
    float _rowStep = 150.0f;

    // The container is the only required dependency, and its address is kept, so it must outlive
    // the window's use of it. The others may be null, and the code using them checks for that or
    // is reached only with a module present.
    void Inject(engine::Container& resolver, TModule* module = nullptr,
                IAnalyticsProvider* analytics = nullptr, ILocalizationManager* localization = nullptr,
                UiWindowsManager* windows = nullptr) {
        _resolver = &resolver;
        _module = module;
        _analytics = analytics;
        _localizationManager = localization;
        _windows = windows;
    }

    void Awake() override {
        // The prototype is only a source for rows and must not appear as one itself.
        if (TaskElementView* proto = _prototype.Get()) proto->GetObject().SetActive(false);
    }
    void Start() override {
        for (auto& ref : _closeButtons) {
            if (engine::Button* button = ref.Get())
                button->OnClick().AddListener([this] { Close(); }).AddTo(this->DestroyCancellationToken());
        }
        // The close buttons are hooked before this check, so they work even without a module.
        if (!_module) return;
        _subscriptions.push_back(_module->OnEventQuestsUpdated().Subscribe([this] { Refresh(); }));
        _subscriptions.push_back(_module->OnEventFinished().Subscribe([this] { Close(); }));
        _subscriptions.push_back(_module->OnPoiShouldUpdate().Subscribe([this] { UpdatePoi(); }));
    }
    // Dropping the subscriptions first means no module event can reach the window after its tab
    // system is gone.
    void OnDestroy() override {
        _subscriptions.clear();
        _tabSystem.reset();
    }

    engine::Component& WindowComponent() override { return *this; }

    void OnShow() override {
        if (!_module) return;
        // Comes before the rest, so the module already counts the window as shown while its
        // content is being built.
        _module->SetWindowShown(true);
        CreateTabSystem();
        if (ProgressBarWithDynamicRewards* bar = _progressBar.Get()) bar->Setup(*_module);
        UpdateProgress();
        UpdatePoi();
        if (_tabSystem) _tabSystem->CheckTabsUnlocked();
        // The dots are set again after the unlock check, so they follow the tabs' state as that
        // check leaves it.
        UpdatePoi();
        if (_analytics)
            _analytics->TrackEvent("open_seven_days_quest", AnalyticsParameters{},
                                   AnalyticsNetworkType::Firebase);
    }

    // With no module the time left is a default TimeSpan.
    engine::TimeSpan GetTimeLeft() override { return _module ? _module->TimeLeft() : engine::TimeSpan(); }
    void UpdateState() override {}

    // Keeps the selected day and the scroll position; only a tab change scrolls back to the top.
    void Refresh() {
        SetUpQuests();
        if (ProgressBarWithDynamicRewards* bar = _progressBar.Get(); bar && _module) bar->Setup(*_module);
        UpdateProgress();
        UpdatePoi();
    }
    void UpdatePoi() {
        if (_tabSystem) _tabSystem->UpdatePoi();
    }
    // Goes through the windows manager when there is one; otherwise the window just switches off
    // its own object.
    void Close() {
        if (_windows) {
            _windows->Hide(static_cast<IUiWindow<>*>(this));
        } else {
            this->GetObject().SetActive(false);
        }
    }
    std::int32_t CurrentDay() const { return _currentDay; }
    DaysTabSystem* TabSystem() const { return _tabSystem.get(); }
    const std::vector<engine::Ref<TaskElementView>>& Rows() const { return _tasks; }

    template <class V>
    void Visit(V& v) {
        WindowWithVisualTimer::Visit(v);
        v("_closeButtons", _closeButtons);
        v("_tabs", _tabs);
        v("_progressBar", _progressBar);
        v("_currentProgress", _currentProgress);
        v("_prototype", _prototype);
        v("_scroller", _scroller);
        v("_tasksRoot", _tasksRoot);
        v("_rowStep", _rowStep);
    }

private:
    // Needs a module: OnShow checks for it before calling. The tab system is built once and reused
    // on later openings, but the day is selected anew each time.
    void CreateTabSystem() {
        if (!_tabSystem) {
            std::vector<SevenDaysEventDayTab*> tabs;
            for (auto& ref : _tabs) {
                // Empty references are skipped, so a gap in the list moves later tabs down: with
                // the second of seven missing, the third gets index 1.
                if (SevenDaysEventDayTab* tab = ref.Get()) tabs.push_back(tab);
            }
            _tabSystem = std::make_unique<DaysTabSystem>(std::move(tabs), *_module);
            // Attached before SelectTab below, so a change raised by the first selection already
            // fills the rows.
            _tabChanged = _tabSystem->OnTabChanged().AddListener([this](SevenDaysEventDayTab* tab) {
                // A tab that isn't found, with a negative index, falls back to day 0.
                _currentDay = std::max(0, _tabSystem->GetTabIndex(tab));
                SetUpQuests();
                ScrollToTop();
            });
        }
        // With no tabs the upper limit below would be -1, so nothing is selected.
        if (_tabSystem->Tabs().empty()) return;
        std::int32_t day = _module->LastDay();
        if (day < 0) {
            engine::Log::Warning("Invalid day index " + std::to_string(day));
            day = 0;
        }
        // Limits the day to the last tab: with seven tabs, day 9 becomes 6 and day 3 stays 3. A
        // negative day has already become 0 with a warning.
        day = std::min(day, static_cast<std::int32_t>(_tabSystem->Tabs().size()) - 1);
        _tabSystem->SelectTab(static_cast<int>(day));
    }

    // Hides every row, then takes as many as the day needs. Going from a day with five quests to
    // one with three leaves two rows hidden for later use. The hiding comes before the checks, so
    // a missing prototype, root or module leaves the list empty instead of showing old rows.
    void SetUpQuests() {
        for (auto& ref : _tasks) {
            if (TaskElementView* view = ref.Get()) view->GetObject().SetActive(false);
        }
        TaskElementView* proto = _prototype.Get();
        engine::Transform* root = _tasksRoot.Get();
        if (!proto || !root || !_module) return;
        std::int32_t index = 0;
        const std::int32_t day = _currentDay;
        for (const std::shared_ptr<IProgressableData>& row : _module->GetDayQuests(day)) {
            // Copied before the helper call, because nothing else in the loop advances index; the
            // name and position below need this row's own number.
            const std::int32_t i = index;
            TaskElementView& view =
                TransformUtils::GetOrCreateViewInChildren(*root, *proto, _tasks, index, _resolver);
            view.GetObject().SetName("Row" + std::to_string(i));
            // A reused row was hidden at the top of this method and has to be switched on again.
            view.GetObject().SetActive(true);
            // Rows go downwards from the anchor and keep their x: with a step of 150, rows 0, 1
            // and 2 sit at y 0, -150 and -300.
            if (auto* rect = view.GetObject().GetRectTransform())
                rect->SetAnchoredPosition(
                    engine::Vector2(rect->AnchoredPosition().x, -_rowStep * static_cast<float>(i)));
            const std::string id = row->Id();
            row->OnClaim().Add([this, day, id] {
                _module->Claim(day, id);
                Refresh();
            });
            view.Setup(row);
        }
    }

    // Shows current and maximum around a slash, each formatted on its own; 30 points of 100 put 30
    // before it and 100 after.
    void UpdateProgress() {
        engine::Text* text = _currentProgress.Get();
        if (!text || !_module) return;
        const auto [current, maximum] = _module->TotalProgress();
        text->SetText(FormatExtensions::Prettify(current) + "/" + FormatExtensions::Prettify(maximum));
    }

    // A vertical position of 1 is the top of the list, 0 the bottom.
    void ScrollToTop() {
        if (engine::ScrollRect* scroller = _scroller.Get())
            scroller->SetNormalizedPosition(engine::Vector2(0.0f, 1.0f));
    }

    engine::Container* _resolver = nullptr;
    TModule* _module = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    UiWindowsManager* _windows = nullptr;
    std::unique_ptr<DaysTabSystem> _tabSystem;
    engine::ListenerSubscription _tabChanged;
    // Zero-based index of the selected tab, also used as the day when asking the module for
    // quests.
    std::int32_t _currentDay = 0;
    // Holds hidden rows as well as visible ones, so its size isn't the number of quests on the
    // current day.
    std::vector<engine::Ref<TaskElementView>> _tasks;
    std::vector<Event<>::Subscription> _subscriptions;
};

}  // namespace game
