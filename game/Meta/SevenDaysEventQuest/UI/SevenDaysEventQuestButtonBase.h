/*
 * Ties a home-screen icon to the life of a quest module. Start tries to start the quest,
 * subscribes to the module's events and sets the first visibility; from then on Update refreshes
 * the timer and polls for the end while the icon is active. The module holds the quest's state,
 * and the icon keeps only its own active flag and its subscriptions. Dependencies have to be
 * injected before Start, which reads them once to decide what to subscribe to.
 */
#pragma once

#include <vector>

#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/ResettableModule/ResetEvents.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/UI/MainScreen/MainScreenIconView.h"
#include "game/Utils/Event.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

// A seven-days quest's home-screen icon: it starts the quest when it may start (at a hub load and at every
// day reset until it has started), shows while the quest runs with the time left and a red dot, opens the
// quest window and hides once the quest ends.
template <class TModule, class TWindow>
class SevenDaysEventQuestButtonBase : public MainScreenIconView {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::Text> _timer;

    // Each dependency may be null: without a module the icon hides, without windows a tap does
    // nothing, without a localization manager the timer uses the other format overload, and
    // without day resets the start is tried only once.
    void Inject(TModule* module = nullptr, UiWindowsManager* windows = nullptr,
                ILocalizationManager* localization = nullptr,
                engine::ISubscriber<DayResetEvent>* dayResets = nullptr) {
        _module = module;
        _windows = windows;
        _localization = localization;
        _dayResets = dayResets;
    }

    void Start() override {
        if (engine::Button* button = _button.Get()) {
            button->OnClick()
                .AddListener([this] {
                    if (_windows) _windows->template Show<TWindow>();
                })
                .AddTo(DestroyCancellationToken());
        }
        if (!_module) {
            SetIsActive(false);
            return;
        }
        // Tried before OnEventStarted is subscribed to, so a start made here isn't seen by that
        // listener; the SetIsActive call at the end of Start covers it.
        _module->TryStartEvent();
        _subscriptions.push_back(_module->OnPoiShouldUpdate().Subscribe([this] { CheckPoi(); }));
        _subscriptions.push_back(_module->OnEventQuestsUpdated().Subscribe([this] { CheckEventFinished(); }));
        _subscriptions.push_back(_module->OnEventStarted().Subscribe([this] { SetIsActive(true); }));
        // Needed only while the quest hasn't started. The listener drops itself after the first
        // reset that finds the quest started, so later resets don't try again.
        if (!_module->IsStarted() && _dayResets) {
            _dayReset = _dayResets->Subscribe([this](const DayResetEvent&) {
                _module->TryStartEvent();
                if (_module->IsStarted()) _dayReset.Dispose();
            });
        }
        // A quest can be started and already finished, in which case the icon stays hidden.
        SetIsActive(_module->IsStarted() && !_module->IsFinished());
        CheckPoi();
    }

    void Update() override {
        // A hidden icon neither updates its timer nor polls for the end of the quest.
        if (!_isActive || !_module) return;
        if (engine::Text* timer = _timer.Get()) {
            timer->SetText(_localization ? FormatExtensions::PrettifyShort(_module->TimeLeft(),
                                                                           *_localization, true, true)
                                         : FormatExtensions::PrettifyShort(_module->TimeLeft(), true, true));
        }
        // Time can run out without any quest event, so the end is also checked on each active
        // frame.
        CheckEventFinished();
    }

    void OnDestroy() override {
        _dayReset.Dispose();
        _subscriptions.clear();
    }

    bool IsActive() const { return _isActive; }

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_poi", _poi);
        v("_timer", _timer);
    }

private:
    // The flag is set before Enable or Disable, so code run by either already sees the new state
    // through IsActive.
    void SetIsActive(bool active) {
        _isActive = active;
        if (active) {
            Enable();
        } else {
            Disable();
        }
    }
    // TryFinishEvent both asks and acts: while it returns false nothing changes here. Once it
    // returns true, the module's events are dropped, the start event included, and the icon is
    // hidden.
    void CheckEventFinished() {
        if (!_module || !_module->TryFinishEvent()) return;
        _subscriptions.clear();
        SetIsActive(false);
    }
    // The dot object and the base view's own flag get the same value, so the two agree; with no
    // module both are off.
    void CheckPoi() {
        const bool poi = _module && _module->HasCompletedQuestsOrCanClaimRewards();
        if (engine::SceneObject* dot = _poi.Get()) dot->SetActive(poi);
        SetPoiEnabled(poi);
    }

    TModule* _module = nullptr;
    UiWindowsManager* _windows = nullptr;
    ILocalizationManager* _localization = nullptr;
    engine::ISubscriber<DayResetEvent>* _dayResets = nullptr;
    engine::Subscription _dayReset;
    std::vector<Event<>::Subscription> _subscriptions;
    bool _isActive = false;
};

}  // namespace game
