#pragma once

#include <string>

#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

class GameResourceExtensions {
public:
    // The inline sprite tag "<sprite=N>" of the resource's picture in the text renderer's sprite
    // sheet. Throws ArgumentOutOfRangeException ("resource") for a resource without one.
    static std::string GetResourceSpriteTag(const GameResourceBase& resource);
};

}  // namespace game
