#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/UI/Server/ServerRequestState.h"

namespace game {

class AnalyticsUIExtensions;
class CompanyContactInfoConfig;
class ILocalizationManager;

struct ServerRequestBlockerWindowShowData {
    // Seconds of game time before the progress view shows.
    float DelayForShow = 0;
    // The request; answers Success, Error or Custom.
    std::function<engine::Task<ServerRequestState>()> ServerRequestCallback;
};

// Stands in front of a screen while one server request runs: nothing shows until the delay has run
// out, then the progress view; the outcome shows as the success or the error view (with its try-again
// button) until the player closes it. Shown with its parameters, then DoServerRequest is awaited.
class ServerRequestBlockerWindow
    : public engine::Component,
      public engine::Injectable<ServerRequestBlockerWindow>,
      public IUiWindow<ServerRequestBlockerWindow, ServerRequestBlockerWindowShowData> {
public:
    static constexpr std::string_view TypeName = "ServerRequestBlockerWindow";

    using ShowData = ServerRequestBlockerWindowShowData;

    engine::Ref<engine::SceneObject> _inProgressState;
    engine::Ref<engine::SceneObject> _successState;
    engine::Ref<engine::SceneObject> _errorState;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Button> _tryAgainButton;
    engine::Ref<engine::Text> _supportText;
    // A format with one argument, the support address.
    std::string _supportTextKey = "ServerRequestBlockerWindow_Support";

    void Inject(AnalyticsUIExtensions& analytics, ILocalizationManager& localizationManager,
                CompanyContactInfoConfig& contactInfo) {
        _analytics = &analytics;
        _localizationManager = &localizationManager;
        _contactInfo = &contactInfo;
    }
    void Awake() override;
    void OnDestroy() override;

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData data) override { _showData = std::move(data); }
    void OnShow() override;

    // Runs the callback once and completes after the window has closed: true when the last state was
    // Success. The caller's cancellation closes the window and yields false. A callback answering None
    // or InProgress fails with InvalidOperationException. A result that comes after the window closed
    // touches nothing of it.
    engine::Task<bool> DoServerRequest(engine::CancellationToken token);
    // The try-again button: the callback again, its answer shown; unlimited, no delay.
    engine::Task<void> TryDoServerRequestAgain();
    void Close();

    ServerRequestState RequestState() const { return _requestState; }
    bool WasClosed() const { return _wasClosed; }

    template <class V>
    void Visit(V& v) {
        v("_inProgressState", _inProgressState);
        v("_successState", _successState);
        v("_errorState", _errorState);
        v("_closeButtons", _closeButtons);
        v("_tryAgainButton", _tryAgainButton);
        v("_supportText", _supportText);
        v("_supportTextKey", _supportTextKey);
    }

private:
    engine::Task<void> ShowProgressAfterDelay(engine::CancellationToken token);
    void UpdateProgressState();
    void CancelDelay();
    static void CheckPossible(ServerRequestState state);

    AnalyticsUIExtensions* _analytics = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    CompanyContactInfoConfig* _contactInfo = nullptr;
    std::optional<engine::CancellationTokenSource> _ctx;
    ServerRequestState _requestState = ServerRequestState::None;
    ShowData _showData;
    bool _wasClosed = false;
    // Counts the shows: a request of an earlier show no longer owns the window.
    std::uint64_t _session = 0;
    // The state the window closed with, shared with the requests still waiting.
    std::shared_ptr<std::optional<ServerRequestState>> _closedWith =
        std::make_shared<std::optional<ServerRequestState>>();
};

}  // namespace game
