#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class UiWindowsManager;

// The hub's top bar: its settings button opens the settings window, its profile button the profile window.
class TopBarView : public engine::Component, public engine::Injectable<TopBarView> {
public:
    static constexpr std::string_view TypeName = "TopBarView";

    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<engine::Button> _profileButton;

    // Without a window manager (a test scene) the button opens nothing.
    void Inject(UiWindowsManager* windows = nullptr) { _windows = windows; }
    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_settingsButton", _settingsButton);
        v("_profileButton", _profileButton);
    }

private:
    UiWindowsManager* _windows = nullptr;
};

}  // namespace game
