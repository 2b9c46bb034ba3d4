#pragma once

#include <cstdint>

#include "engine/di/TypeList.h"
#include "engine/math/Math.h"

namespace game {

class LazyPlayer;

// The player's pick-up radius and position, read at most once a frame however many drops ask.
class PlayerPickUpHelper {
public:
    using Dependencies = engine::TypeList<LazyPlayer&>;
    explicit PlayerPickUpHelper(LazyPlayer& player) : _player(player) {}

    float GetPlayerPickUpRadius();
    // The horizontal (x, z) distance from the player's cached position; true within the radius.
    bool IsObjectInPickUpRadius(const engine::Vector3& position, float& pickUpRadius, float& distance);
    const engine::Vector3& PlayerPosition() const { return _playerPosition; }

private:
    LazyPlayer& _player;
    float _pickUpRadius = 0;
    std::int64_t _lastFrameToGetRadius = -1;
    engine::Vector3 _playerPosition{0.0f};
};

}  // namespace game
