#pragma once

#include <cstdint>
#include <string>

namespace game {

// Messages of the shared roulette, published on the message broker.

// A roll was paid and granted: `Count` spins of the roulette named `Source`.
struct RouletteRollEvent {
    std::int32_t Count = 0;
    std::string Source;
};

// A fixed reward of the roulette named `Source` was collected.
struct FixedRewardCollectedEvent {
    std::string Source;
};

}  // namespace game
