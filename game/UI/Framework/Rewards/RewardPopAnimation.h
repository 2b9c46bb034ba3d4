#pragma once

#include <string>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/ISoundPlayer.h"

namespace game {

// The pop of the reward windows' content: up to 1.2 and down to 0.9 (the appear sound plays there),
// then back to 1.
class RewardPopAnimation {
public:
    static engine::Tween Make(engine::Transform& content, ISoundPlayer* audioPlayer,
                              const std::string& appearSound);
};

}  // namespace game
