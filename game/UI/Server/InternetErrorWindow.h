#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/UI/Abstract/IUiWindow.h"

namespace game {

class IIdProvider;

// Shown when the platform sign-in failed: the player signs in again (where the platform allows it) or
// closes the window, which switches to the device identity.
class InternetErrorWindow : public engine::Component,
                            public engine::Injectable<InternetErrorWindow>,
                            public IUiWindow {
public:
    static constexpr std::string_view TypeName = "InternetErrorWindow";

    enum class ErrorType : std::int32_t { ErrorConnectingToServer = 0, NotLoggedIn = 1, NotLoggedInIos = 2 };

    struct ShowData {
        std::function<void()> LoginByDevice;
        ErrorType Type = ErrorType::ErrorConnectingToServer;
    };

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _signInButton;

    void Inject(IIdProvider& idProvider) { _idProvider = &idProvider; }
    void Start() override;

    engine::Component& WindowComponent() override { return *this; }
    std::string GetAnalyticsWindowName() override { return std::string(TypeName); }

    // The sign-in button shows only for NotLoggedIn.
    void SetParameters(ShowData data);
    // Completes when the player signed in through the window or closed it.
    engine::Task<void> WaitForAuth();
    // Runs the switch to the device identity, completes the wait and destroys the window.
    void Close();
    // A manual sign-in; on success the wait completes and the window closes.
    engine::Task<void> SignIn();

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_signInButton", _signInButton);
    }

private:
    engine::TaskCompletionSource<void>& Auth();

    IIdProvider* _idProvider = nullptr;
    std::function<void()> _loginByDevice;
    std::optional<engine::TaskCompletionSource<void>> _auth;
};

}  // namespace game
