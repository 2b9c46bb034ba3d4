/*
 * Passes the platform's pause signal on as a stored flag and a published message, from Awake until
 * OnDestroy.
 */
#include "game/MobileNotifications/PauseListener.h"

#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"

namespace game {

void PauseListener::Awake() {
    engine::DontDestroyOnLoad(GetObject());
    if (engine::Platform* platform = engine::Platform::TryCurrent()) {
        _subscription =
            platform->GetApplication().SubscribePause([this](bool paused) { OnApplicationPause(paused); });
    }
}

void PauseListener::OnDestroy() {
    if (_subscription == 0) return;
    // The callback holds this object's pointer, so it must be removed before the object goes.
    if (engine::Platform* platform = engine::Platform::TryCurrent())
        platform->GetApplication().UnsubscribePause(_subscription);
    _subscription = 0;
}

void PauseListener::OnApplicationPause(bool paused) {
    // Set before publishing, so a subscriber that reads the flag already sees the new state.
    _isApplicationOutOfFocus = paused;
    _pauseEvent.Publisher().Publish(paused);
}

}  // namespace game
