#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace game {

// The text key and icon a reward view shows for an Info reward, which has no resource of its own.
struct InfoReward {
    std::string LocalizationKey;
    engine::SpritePtr Sprite;

    template <class V>
    void Visit(V& v) {
        v("LocalizationKey", LocalizationKey);
        v("Sprite", Sprite);
    }
};

}  // namespace game
