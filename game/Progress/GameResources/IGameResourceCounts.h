#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The wallet's stackable counts.
class IGameResourceCounts {
public:
    virtual ~IGameResourceCounts() = default;
    // The count held of the resource with that id (0 for an unknown id).
    virtual std::int64_t Count(std::string_view id) const = 0;
};

}  // namespace game
