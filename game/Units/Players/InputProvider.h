#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace game {

// Relays swipes of the player's finger to whoever listens (the character preview turns with them).
class InputProvider {
public:
    void SetSwipe(engine::Vector2 swipe) {
        for (const auto& listener : _swipeListeners) listener(swipe);
    }
    void SubscribeSwipe(std::function<void(engine::Vector2)> listener) {
        _swipeListeners.push_back(std::move(listener));
    }

private:
    std::vector<std::function<void(engine::Vector2)>> _swipeListeners;
};

}  // namespace game
