#pragma once

#include <cstdint>
#include <optional>

#include "game/Meta/IdleMetaChests/ChestState.h"

namespace game {

class ChestResourceData;

// Messages of the timed chests, their queue and speed-ups, published on the message broker. Plain records:
// the fields of the others come with the code that publishes them.
struct ChestOpenedEvent {};
struct MetaChestClaimedEvent {};
// A chest entered the queue (both set) or left it (both empty).
struct ChestQueueChanged {
    const ChestResourceData* Data = nullptr;
    std::optional<ChestState> State;
    std::int32_t QueuePosition = 0;
};
struct ChestSpeedUpAvailableEvent {};
struct ReplacedChestEvent {};

}  // namespace game
