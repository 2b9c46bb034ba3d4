#pragma once

#include <cstdint>

namespace game {

// What the loot boxes read of the chest drop boost: while it is active, every pull of a box that takes
// extra parts draws this many parts more, as bonus parts.
class IChestDropModifierModule {
public:
    virtual ~IChestDropModifierModule() = default;
    virtual bool Active() = 0;
    virtual std::int32_t PoolAdditionalParts() = 0;
};

}  // namespace game
