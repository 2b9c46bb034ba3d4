#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "game/Core/App/Meta/States/IStateWrapper.h"

namespace game {

// A place the records are saved to: the device's save files or the game server's copy.
class ISaveProvider {
public:
    virtual ~ISaveProvider() = default;
    // Writes `states` as save number `saveNumber`; true on success.
    virtual engine::Task<bool> Save(std::vector<IStateWrapper*> states, std::int64_t saveNumber) = 0;
    virtual engine::Task<bool> Load() = 0;
};

}  // namespace game
