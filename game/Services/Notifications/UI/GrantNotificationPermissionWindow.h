#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

class IPushNotificationPermissionChecker;

// Explains why the game asks for the notification permission; allow starts the system's prompt, a
// close button postpones. Each showing counts as one request.
class GrantNotificationPermissionWindow : public engine::Component,
                                          public engine::Injectable<GrantNotificationPermissionWindow>,
                                          public IUiWindow<GrantNotificationPermissionWindow> {
public:
    static constexpr std::string_view TypeName = "GrantNotificationPermissionWindow";

    engine::Ref<engine::Button> _buttonAllow;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Inject(IPushNotificationPermissionChecker& permission) { _permission = &permission; }

    engine::Component& WindowComponent() override { return *this; }
    void OnShow() override;

    void GrantLater() { Close(); }
    // The buttons stay off for the rest of the request, so that a second one cannot start.
    engine::Task<void> GrantNow();
    // Hides the window.
    void Close();

    template <class V>
    void Visit(V& v) {
        v("_buttonAllow", _buttonAllow);
        v("_closeButtons", _closeButtons);
    }

private:
    void SetUpOnce();

    IPushNotificationPermissionChecker* _permission = nullptr;
    bool _setUp = false;
};

}  // namespace game
