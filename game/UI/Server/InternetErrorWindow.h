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
#include "game/Core/App/UI/Abstract/IUiWindow.h"

namespace game {

class IIdProvider;

enum class InternetErrorWindowErrorType : std::int32_t {
    ErrorConnectingToServer = 0,
    NotLoggedIn = 1,
    NotLoggedInIos = 2
};

struct InternetErrorWindowShowData {
    // Switches to the device identity; run when the player closes the window.
    std::function<void()> LoginByDevice;
    InternetErrorWindowErrorType Type = InternetErrorWindowErrorType::ErrorConnectingToServer;
};

// Shown when the platform sign-in failed: the player signs in again (where the platform allows it) or
// closes the window, which switches to the device identity.
class InternetErrorWindow : public engine::Component,
                            public engine::Injectable<InternetErrorWindow>,
                            public IUiWindow<InternetErrorWindow, InternetErrorWindowShowData> {
public:
    static constexpr std::string_view TypeName = "InternetErrorWindow";

    using ErrorType = InternetErrorWindowErrorType;
    using ShowData = InternetErrorWindowShowData;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _signInButton;

    void Inject(IIdProvider& idProvider) { _idProvider = &idProvider; }
    void Start() override;

    engine::Component& WindowComponent() override { return *this; }

    // The sign-in button shows only for NotLoggedIn.
    void SetParameters(ShowData data) override;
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
