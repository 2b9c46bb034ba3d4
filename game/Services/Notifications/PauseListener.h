#pragma once

#include <cstdint>

#include "engine/di/Injectable.h"
#include "engine/messaging/EventChannel.h"
#include "engine/scene/Component.h"

namespace engine {
class Application;
}

namespace game {

// Tells services when the app goes to the background (true) and comes back (false), from the
// application's pause notifications once injected. It lives on the "PauseManager" object, which it
// keeps across scene loads.
class PauseListener final : public engine::Component, public engine::Injectable<PauseListener> {
public:
    static constexpr std::string_view TypeName = "PauseListener";

    // Subscribes to the application's pause notifications (a later injection replaces the first).
    void Inject(engine::Application& application);

    void Awake() override;
    void OnDestroy() override;

    // Raised after IsApplicationOutOfFocus has taken the new status.
    engine::ISubscriber<bool>& PauseEvent() const { return _pauseEvent.Subscriber(); }
    // The last status received; false until the first one.
    bool IsApplicationOutOfFocus() const { return _isApplicationOutOfFocus; }

    // What the platform's pause notification calls.
    void OnApplicationPause(bool paused);

private:
    void Unsubscribe();

    engine::EventChannel<bool> _pauseEvent;
    bool _isApplicationOutOfFocus = false;
    engine::Application* _application = nullptr;
    std::uint64_t _subscription = 0;
};

}  // namespace game
