#pragma once

#include <cstdint>

namespace game {

// Messages of the limited events and their raffle, published on the message broker.

// Cells of the raffle opened at once: 1 for a cell opened by hand, the rest of the field after a super
// reward.
struct RaffleOpenEvent {
    std::int32_t Count = 0;
};

struct LimitedEventStatusChanged {};

}  // namespace game
