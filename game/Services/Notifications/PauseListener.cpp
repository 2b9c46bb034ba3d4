/*
 * Forwards the application's pause notifications to its own event channel, holding at most one
 * subscription at a time, which ends on a new injection or on destruction.
 */
#include "game/Services/Notifications/PauseListener.h"

#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"

namespace game {

void PauseListener::Inject(engine::Application& application) {
    Unsubscribe();
    _application = &application;
    _subscription = application.SubscribePause([this](bool paused) { OnApplicationPause(paused); });
}

void PauseListener::Awake() {
    engine::DontDestroyOnLoad(GetObject());
}

void PauseListener::OnDestroy() {
    Unsubscribe();
}

void PauseListener::Unsubscribe() {
    if (_application) _application->UnsubscribePause(_subscription);
    // With the pointer cleared, a repeated call does nothing.
    _application = nullptr;
    _subscription = 0;
}

void PauseListener::OnApplicationPause(bool paused) {
    _isApplicationOutOfFocus = paused;
    _pauseEvent.Publisher().Publish(paused);
}

}  // namespace game
