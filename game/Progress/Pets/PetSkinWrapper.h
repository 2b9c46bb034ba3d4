#pragma once

#include "engine/ui/Sprite.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"

namespace game {

// A pet skin as screens show it; its level, spare tokens and whether its pet wears it are the saved
// record's, as the skins' module read them.
struct PetSkinWrapper {
    engine::SpritePtr Splash;
    engine::SpritePtr Token;
    int Lvl = 0;
    int TokenCount = 0;
    const PetSkinConfig* Config = nullptr;
    // Whether it is the skin its pet wears (read from the module's record, as the level is).
    bool Selected = false;

    static constexpr int DefaultMaxLevel = 5;
    // Epic and legendary skins rise to the fifth level, the others have only the first.
    int MaxLvl() const {
        const bool leveled =
            Config && (Config->Rarity == RarityType::Epic || Config->Rarity == RarityType::Legendary);
        return leveled ? DefaultMaxLevel : 1;
    }
};

}  // namespace game
