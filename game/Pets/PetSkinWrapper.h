#pragma once

#include "engine/ui/Sprite.h"
#include "game/Pets/Data/PetSkinConfig.h"

namespace game {

// A pet skin as screens show it.
struct PetSkinWrapper {
    engine::SpritePtr Splash;
    engine::SpritePtr Token;
    int Lvl = 0;
    int TokenCount = 0;
    const PetSkinConfig* Config = nullptr;
};

}  // namespace game
