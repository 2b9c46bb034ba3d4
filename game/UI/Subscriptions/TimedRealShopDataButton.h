/*
 * Declares the timed offer button and the state it keeps between frames. The public references
 * come from the scene through Visit, the services through Inject, and both must be in place before
 * Start. SetupData writes the step state below, which Update then reads each frame.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/Locks/Lock.h"
#include "game/Progress/Economy/Shop/ShopEvents.h"
#include "game/Progress/IdleMonetization/TimedRealPurchases/TimedRealShopData.h"
#include "game/UI/MainScreen/MainScreenIconView.h"

namespace game {

class IdleSubscriptionsModule;
class ILocksResolver;
class INoAdsProvider;
class TimedRealPurchasesModule;

// The home screen's timed no-ads offer: the current step's countdown (or the button's name while the
// step hides its timer or has run out), a badge when a step has just started; opens the no-ads buy
// pop-up. Hidden for good once no ads is owned.
class TimedRealShopDataButton : public MainScreenIconView,
                                public engine::Injectable<TimedRealShopDataButton> {
public:
    static constexpr std::string_view TypeName = "TimedRealShopDataButton";

    // Compared with the locks resolver once, in Start; a lock that opens later does not bring the
    // button back by itself.
    std::shared_ptr<game::Lock> buttonLock;
    // Must be set, or Start hides the button.
    DefinitionRef<TimedRealShopData> timedRealShopData;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> poi;
    // Shown in alternation with `buttonNameText`: SetupData activates exactly one of the two for a
    // loaded step.
    engine::Ref<engine::SceneObject> timerContainer;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::SceneObject> buttonNameText;

    void Inject(TimedRealPurchasesModule* timedRealPurchases = nullptr, INoAdsProvider* noAds = nullptr,
                engine::ISubscriber<ItemPurchasedEvent>* purchases = nullptr, ILocksResolver* locks = nullptr,
                IdleSubscriptionsModule* subscriptions = nullptr);
    void Start() override;
    void Update() override;
    // The purchase handler captures the button, so its subscription must end with it.
    void OnDestroy() override { _disposable.reset(); }
    // Call it only with the timed module and `timedRealShopData` set, as it uses both unchecked.
    // It may be repeated: each call reloads the step and overwrites the previous state.
    void SetupData();

    template <class V>
    void Visit(V& v) {
        v("buttonLock", buttonLock);
        v("timedRealShopData", timedRealShopData);
        v("button", button);
        v("poi", poi);
        v("timerContainer", timerContainer);
        v("timer", timer);
        v("buttonNameText", buttonNameText);
    }

private:
    // Switches the badge object and the icon's own badge state together, so that the two agree.
    void TogglePoi(bool shown);
    void WriteTimer(engine::TimeSpan left);

    // The injected services are plain pointers that the button does not own. Only this one is
    // required; without the others the matching check or action is skipped.
    TimedRealPurchasesModule* _timedRealPurchasesModule = nullptr;
    INoAdsProvider* _noAds = nullptr;
    engine::ISubscriber<ItemPurchasedEvent>* _purchases = nullptr;
    ILocksResolver* _locksResolver = nullptr;
    IdleSubscriptionsModule* _subscriptions = nullptr;
    std::optional<engine::Subscription> _disposable;
    // Whole seconds at the last accepted reading, the upper limit for the next one.
    std::int32_t _timeLeftInSeconds = 0;
    // Current step, not owned here; null when there is none, which also keeps Update idle.
    const TimedShopDataState* _timedData = nullptr;
    engine::DateTime _startTime;
    // False stops Update at its first line, so a step without a visible countdown costs nothing
    // per frame.
    bool _showTimer = false;
};

}  // namespace game
