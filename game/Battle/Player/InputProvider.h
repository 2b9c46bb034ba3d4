#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "game/Utils/Event.h"

namespace game {

// Relays swipes of the player's finger to whoever listens (the battle camera and the character preview
// turn with them).
class InputProvider {
public:
    // Raised with each drag's delta.
    Event<engine::Vector2> SwipeInput;

    void SetSwipe(engine::Vector2 swipe) { SwipeInput.Invoke(swipe); }
    // For a listener that outlives the provider or guards itself; others subscribe to SwipeInput and
    // keep the subscription while they live.
    void SubscribeSwipe(std::function<void(engine::Vector2)> listener) {
        SwipeInput.Add(std::move(listener));
    }
};

}  // namespace game
