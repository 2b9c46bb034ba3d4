#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/di/TypeList.h"
#include "game/Meta/IdleMetaChests/ChestState.h"

namespace game {

// The chest queue: six slots, each empty or holding a chest. So far only the queue that the local
// notifications read; opening, speed-ups and saving come with the chests' screens.
class IdleChestsModule {
public:
    static constexpr std::size_t QueueSize = 6;
    using Interfaces = engine::TypeList<>;
    using Dependencies = engine::TypeList<>;

    std::array<std::optional<ChestState>, QueueSize> ChestsQueue;
};

}  // namespace game
