#pragma once

#include <cstdint>

namespace game {

// Small list helpers; the sprite tag of a resource lives beside the resources (GameResourceExtensions).
class MixedExtensions {
public:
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
