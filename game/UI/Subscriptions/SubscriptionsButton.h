#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Data/Locks/Lock.h"
#include "game/UI/MainScreen/MainScreenIconView.h"
#include "game/Utils/Event.h"

namespace game {

class IdleSubscriptionsModule;
class ILocksResolver;
class UiWindowsManager;

// The home screen's subscriptions icon: opens the window of all passes; its badge shows while a daily
// reward or the daily bonus waits. Hidden while its lock holds.
class SubscriptionsButton : public MainScreenIconView, public engine::Injectable<SubscriptionsButton> {
public:
    static constexpr std::string_view TypeName = "SubscriptionsButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _poi;
    std::shared_ptr<game::Lock> _lock;

    void Inject(IdleSubscriptionsModule* module = nullptr, ILocksResolver* locks = nullptr,
                UiWindowsManager* windows = nullptr);
    void Start() override;
    void OnDestroy() override { _stateChanged.reset(); }
    void PoiSwitch();

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_poi", _poi);
        v("_lock", _lock);
    }

private:
    IdleSubscriptionsModule* _module = nullptr;
    ILocksResolver* _locksResolver = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    std::optional<Event<>::Subscription> _stateChanged;
};

}  // namespace game
