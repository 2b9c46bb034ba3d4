#pragma once

#include "game/Data/LevelMode.h"

namespace game {

// The drops tier of the player's current chapter of a mode (the first chapter not yet won, or the
// last one when all are won): what the chapter progress module answers.
class ICurrentTierSource {
public:
    virtual ~ICurrentTierSource() = default;
    virtual int GetCurrentTier(LevelMode mode) = 0;
};

}  // namespace game
