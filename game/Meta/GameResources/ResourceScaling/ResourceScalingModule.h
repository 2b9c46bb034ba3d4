#pragma once

#include <cstdint>

#include "game/Data/GameResources/GameResourceBase.h"

namespace game {

// The amount the player really gets for an unscaled amount of a resource: the scaled amount while a
// battle's scaling service runs, else the amount itself.
class ResourceScalingModule {
public:
    virtual ~ResourceScalingModule() = default;
    virtual void ApplyScaling(const GameResourceBase& resource, std::int64_t count, std::int64_t& scaled,
                              bool round) const {
        (void)resource;
        (void)round;
        scaled = count;
    }
};

}  // namespace game
