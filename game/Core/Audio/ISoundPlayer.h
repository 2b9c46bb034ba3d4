#pragma once

#include <string_view>

namespace engine {
class Transform;
}

namespace game {

// Plays a sound effect by name: what units and widgets need of the audio player.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    // `tr`: the object to play on, or null for the player's own.
    virtual void PlaySound(std::string_view name, engine::Transform* tr) = 0;
};

}  // namespace game
