/*
 * Declares a scene component that is also a UI window and takes its dependencies by injection. The
 * public references to buttons, texts and scene objects go through Visit together with the
 * guarantee key. The injected pointers, the click subscriptions, the rolling flag and the timer
 * are private and are not visited, so they start from the defaults given here.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/async/ReactiveSubscription.h"
#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace engine {
class Container;
}

namespace game {

class AdRouletteModule;
class AdvertisementManager;
class IAnalyticsProvider;
class ResettableModule;

// The ad roulette's screen: the wheel's rewards, the spins until the super reward is guaranteed, and the
// roll button (a free spin, else a spin for an ad with the ad spins left, else the time until the next
// day's spins). A spin draws, pays, grants and shows what it gave.
class AdRouletteWindow : public engine::Component,
                         public IUiWindow<AdRouletteWindow>,
                         public engine::Injectable<AdRouletteWindow> {
public:
    static constexpr std::string_view TypeName = "AdRouletteWindow";
    static constexpr std::string_view AdPlacement = "AdRoulette";

    engine::Ref<engine::Button> _close;
    engine::Ref<engine::Button> _roll;
    engine::Ref<engine::Text> _rollText;
    engine::Ref<engine::Text> _guaranteeText;
    engine::Ref<engine::Text> _spinsText;
    engine::Ref<engine::Text> _rewardsText;
    engine::Ref<engine::Text> _resultText;
    engine::Ref<engine::SceneObject> _poi;
    // Visited like the references, so a visitor can replace this default key.
    std::string _guaranteeKey = "AdRoulette_Guarantee";

    // Every dependency but the container may be left out and is then passed as null, so a null
    // pointer is a valid state for the members these arguments are meant for.
    void Inject(engine::Container& resolver, AdRouletteModule* module = nullptr,
                ILocalizationManager* localization = nullptr, IAnalyticsProvider* analytics = nullptr,
                AdvertisementManager* ads = nullptr, ResettableModule* resets = nullptr);
    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnShow() override;

    void RefreshTexts();
    void RefreshButton();
    // Returns a task, so the return of the call is not by itself the end of the roll.
    engine::Task<void> Roll();
    bool Rolling() const { return _rolling; }

    template <class V>
    void Visit(V& v) {
        // Each string is the name a visitor sees for the field; it has to stay in step with any
        // data keyed by that name.
        v("_close", _close);
        v("_roll", _roll);
        v("_rollText", _rollText);
        v("_guaranteeText", _guaranteeText);
        v("_spinsText", _spinsText);
        v("_rewardsText", _rewardsText);
        v("_resultText", _resultText);
        v("_poi", _poi);
        v("_guaranteeKey", _guaranteeKey);
    }

private:
    std::string Localize(std::string_view key, std::string_view fallback);

    // Null until something sets them; Visit does not cover them.
    AdRouletteModule* _module = nullptr;
    ILocalizationManager* _localization = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    AdvertisementManager* _ads = nullptr;
    ResettableModule* _resets = nullptr;
    engine::ReactiveSubscription _closeClick;
    engine::ReactiveSubscription _rollClick;
    bool _rolling = false;
    float _timer = 0.0f;
};

}  // namespace game
