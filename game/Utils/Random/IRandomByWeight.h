#pragma once

#include <cstdint>

namespace game {

// An item drawn by weight: a weight of 2 is twice as likely as a weight of 1.
class IRandomByWeight {
public:
    virtual ~IRandomByWeight() = default;
    virtual std::int32_t Weight() const = 0;
};

}  // namespace game
