/*
 * Stores callbacks in a map by event name; subscribing and invoking both go through GetEvent,
 * whose lookup creates a missing entry.
 */
#include "game/Utils/AnimatorListener.h"

#include <utility>

#include "engine/animation/AnimationEventRegistry.h"

namespace game {

void AnimatorListener::InvokeEvent(const std::string& eventName) {
    // A snapshot: callbacks may subscribe or destroy the listener while they run.
    const std::vector<std::function<void()>> callbacks = GetEvent(eventName);
    for (const auto& callback : callbacks) {
        // Calling an empty std::function throws, so empty ones are skipped.
        if (callback) callback();
    }
}

void AnimatorListener::Subscribe(const std::string& eventName, std::function<void()> callback) {
    GetEvent(eventName).push_back(std::move(callback));
}

void AnimatorListener::OnDestroy() {
    // Empties the lists but keeps the names; an invocation already running continues with its own
    // copy.
    for (auto& [name, callbacks] : _events) callbacks.clear();
}

ENGINE_REGISTER_ANIMATION_EVENT(AnimatorListener, InvokeEvent);

std::vector<std::function<void()>>& AnimatorListener::GetEvent(const std::string& eventName) {
    return _events[eventName];
}

}  // namespace game
