#pragma once

#include <string_view>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/MainScreen/MainScreenIconView.h"
#include "game/Utils/Event.h"

namespace game {

class ILocalizationManager;
class LinearOffersModule;
class MiniEventsModule;
class UiWindowsManager;

// The home screen's mini event icon: the running event's icon, its countdown and a red dot while a step
// can be claimed or either offer track has a free item next. Hidden without a running event; a tap opens
// the event's window. When the countdown reaches zero the current event is looked up again, once.
class MiniEventButton : public MainScreenIconView, public engine::Injectable<MiniEventButton> {
public:
    static constexpr std::string_view TypeName = "MiniEventButton";

    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::SceneObject> _visualRoot;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _poi;

    void Inject(MiniEventsModule* module = nullptr, UiWindowsManager* windows = nullptr,
                LinearOffersModule* linearOffers = nullptr, ILocalizationManager* localization = nullptr) {
        _module = module;
        _windows = windows;
        _linearOffers = linearOffers;
        _localization = localization;
    }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void EventChanged();
    void UpdateButton();
    void UpdatePoi();
    void UpdateState();
    void OpenWindow();

    template <class V>
    void Visit(V& v) {
        v("_timerText", _timerText);
        v("_visualRoot", _visualRoot);
        v("_button", _button);
        v("_icon", _icon);
        v("_poi", _poi);
    }

private:
    MiniEventsModule* _module = nullptr;
    UiWindowsManager* _windows = nullptr;
    LinearOffersModule* _linearOffers = nullptr;
    ILocalizationManager* _localization = nullptr;
    engine::ReactiveSubscription _click;
    Event<>::Subscription _questUpdated;
    Event<>::Subscription _offerMoved;
    Event<>::Subscription _eventChanged;
    bool _timeEnded = false;
};

}  // namespace game
