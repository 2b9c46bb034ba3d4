#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

class OfflineRewardModule;
class UiWindowsManager;

// The hub's radar button: when the hub loads it brings the radar up to date (hidden while the radar is
// locked), its badge shows while enough time has accrued, and a tap opens the radar window.
class OfflineRewardButton : public engine::Component, public engine::Injectable<OfflineRewardButton> {
public:
    static constexpr std::string_view TypeName = "OfflineRewardButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _badge;

    void Inject(OfflineRewardModule* module = nullptr, UiWindowsManager* windows = nullptr) {
        _module = module;
        _windows = windows;
    }

    void Start() override;
    void Update() override;
    void Open();

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_badge", _badge);
    }

private:
    OfflineRewardModule* _module = nullptr;
    UiWindowsManager* _windows = nullptr;
};

}  // namespace game
