#pragma once

#include <string_view>

#include "engine/async/ReactiveSubscription.h"
#include "engine/core/TimeSpan.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Meta/LimitedEvents/LimitedEventTab.h"
#include "game/UI/Framework/WindowWithVisualTimer.h"

namespace engine {
class Container;
}

namespace game {

class GameResourcesModule;
class LimitedEventModule;
class UiWindowsManager;

// A feature's button on the event window: it opens the feature's window in the event theme's look. A
// feature that opens some days into the event shows its countdown and a locked look until then.
class LimitedEventTabButton : public WindowWithVisualTimer, public engine::Injectable<LimitedEventTabButton> {
public:
    static constexpr std::string_view TypeName = "LimitedEventTabButton";

    engine::Ref<engine::SceneObject> _countdown;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::Button> _button;
    LimitedEventTab _type = LimitedEventTab::Roulette;

    void Inject(engine::Container& resolver, LimitedEventModule* module = nullptr,
                UiWindowsManager* windows = nullptr, ILocalizationManager* localization = nullptr,
                GameResourcesModule* wallet = nullptr) {
        _resolver = &resolver;
        _module = module;
        _windows = windows;
        _localizationManager = localization;
        _wallet = wallet;
    }
    // ArgumentOutOfRangeException for a type outside the features.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::TimeSpan GetTimeLeft() override;
    void UpdateState() override;
    bool PoiStatus();
    // Opens the feature's window; a feature without a window of its own explains itself instead.
    void Open();

    template <class V>
    void Visit(V& v) {
        WindowWithVisualTimer::Visit(v);
        v("_countdown", _countdown);
        v("_poi", _poi);
        v("_locked", _locked);
        v("_button", _button);
        v("_type", _type);
    }

private:
    bool HasLock() const { return _type == LimitedEventTab::Raffle || _type == LimitedEventTab::PetTrial; }

    engine::Container* _resolver = nullptr;
    LimitedEventModule* _module = nullptr;
    UiWindowsManager* _windows = nullptr;
    GameResourcesModule* _wallet = nullptr;
    engine::ReactiveSubscription _click;
    engine::Subscription _statusChanged;
};

}  // namespace game
