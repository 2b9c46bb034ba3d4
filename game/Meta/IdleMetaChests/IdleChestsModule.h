#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/Meta/Modules/MetaModuleBase.h"
#include "game/Meta/IdleMetaChests/ChestState.h"
#include "game/Meta/IdleMetaChests/IdleMetaChestsState.h"

namespace game {

// The chest queue: up to six slots, each empty, holding a chest or locked, kept in the saved record.
// So far only the queue that the local notifications read; opening, speed-ups and the slots' rules come
// with the chests' screens.
class IdleChestsModule final : public MetaModuleBase<IdleMetaChestsState> {
public:
    static constexpr std::size_t QueueLimit = 6;
    using Interfaces = engine::TypeList<IModule>;
    using Dependencies = engine::TypeList<LazyState<IdleMetaChestsState>&>;

    explicit IdleChestsModule(LazyState<IdleMetaChestsState>& state)
        : MetaModuleBase(state, "game::IdleChestsModule") {}

    // The slots in home-screen order.
    std::vector<std::optional<ChestState>>& ChestsQueue() { return State().Chests; }
};

}  // namespace game
