#pragma once

#include <cstdint>

namespace game {

// The multiple pull of a loot box: its total price, in the box's pull resource (0 or less makes it
// free), and how many boxes it opens.
struct PriceForMultipleBoxes {
    std::int32_t PullCost = 0;
    std::int32_t BoxesCount = 0;

    template <class V>
    void Visit(V& v) {
        v("PullCost", PullCost);
        v("BoxesCount", BoxesCount);
    }
};

}  // namespace game
