#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

// Callbacks run later through a routine owned by a scene component: when the component is disabled
// or destroyed first, the routine stops and the callback never comes. An exception of the callback is
// logged. Throws InvalidOperationException when the component is not enabled on an active object.
class RoutineExtensions {
public:
    // Calls `callback` (when set) after `delay` seconds of scaled game time; a delay of 0 waits for the
    // next frame.
    static void RunAfter(engine::Component& component, float delay, std::function<void()> callback);
    // Calls `callback` (when set) in the next frame.
    static void RunNextFrame(engine::Component& component, std::function<void()> callback);
};

}  // namespace game
