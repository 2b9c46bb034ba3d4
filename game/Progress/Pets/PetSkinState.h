#pragma once

#include <cstdint>

namespace game {

// One skin of a pet: 0 while it is held only as tokens, else its unlocked level; and the spare tokens
// toward its next level.
struct PetSkinState {
    std::int32_t Level = 0;
    std::int32_t TokenCount = 0;

    template <class V>
    void Visit(V& v) {
        v("Level", Level);
        v("TokenCount", TokenCount);
    }
};

}  // namespace game
