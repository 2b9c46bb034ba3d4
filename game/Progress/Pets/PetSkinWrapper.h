#pragma once

#include <cstddef>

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

    static constexpr int DefaultMaxLevel = PetSkinConfig::DefaultMaxLevel;
    // Epic and legendary skins rise to the fifth level, the others have only the first.
    int MaxLvl() const { return Config ? Config->GetMaxLvl() : 1; }
    // The tokens the next level costs: the step of the current level; 0 at the last level or without
    // steps (a base skin costs nothing).
    int TokenCountToNextLvl() const {
        if (!Config || Lvl >= MaxLvl() || Lvl < 0) return 0;
        const std::size_t step = static_cast<std::size_t>(Lvl);
        return step < Config->LevelProgression.size() ? Config->LevelProgression[step].StarsCount : 0;
    }
    bool CanUpgrade() const { return Config && Lvl < MaxLvl() && TokenCount >= TokenCountToNextLvl(); }
    bool Unlocked() const { return Lvl > 0; }
};

}  // namespace game
