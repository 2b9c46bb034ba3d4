#pragma once

#include <string_view>

#include "engine/async/ReactiveSubscription.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/UI/MainScreen/MainScreenIconView.h"

namespace engine {
class Container;
}

namespace game {

class AdRouletteModule;
class UiWindowsManager;

// The main screen's ad roulette icon: opens the roulette's window, with a red dot while a spin is left
// today or a fixed reward waits; hidden while the roulette is locked.
class AdRouletteButton : public MainScreenIconView, public engine::Injectable<AdRouletteButton> {
public:
    static constexpr std::string_view TypeName = "AdRouletteButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _poi;

    void Inject(engine::Container& resolver, AdRouletteModule* module = nullptr,
                UiWindowsManager* windows = nullptr) {
        _resolver = &resolver;
        _module = module;
        _windows = windows;
    }
    void Start() override;
    void OnDestroy() override;
    void UpdatePoi();

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_poi", _poi);
    }

private:
    engine::Container* _resolver = nullptr;
    AdRouletteModule* _module = nullptr;
    UiWindowsManager* _windows = nullptr;
    engine::ReactiveSubscription _click;
    engine::Subscription _dayResets;
    engine::Subscription _rolls;
    engine::Subscription _fixed;
};

}  // namespace game
