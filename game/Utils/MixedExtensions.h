#pragma once

#include <cstdint>
#include <string>

#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

class MixedExtensions {
public:
    // The inline sprite tag "<sprite=N>" of the resource's picture in the text renderer's sprite
    // sheet. Throws ArgumentOutOfRangeException ("resource") for a resource without one.
    static std::string GetResourceSpriteTag(const GameResourceBase& resource);

    // The position of the first item equal to elementToFind, or -1.
    template <class List, class T>
    static std::int32_t IndexOf(const List& self, const T& elementToFind) {
        std::int32_t index = 0;
        for (const auto& item : self) {
            if (item == elementToFind) return index;
            ++index;
        }
        return -1;
    }
};

}  // namespace game
