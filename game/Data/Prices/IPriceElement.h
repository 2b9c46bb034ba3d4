#pragma once

#include <cstdint>

namespace game {

class GameResourceBase;

// One element of a price: a resource and its amount.
class IPriceElement {
public:
    virtual ~IPriceElement() = default;
    virtual const GameResourceBase* Res() const = 0;
    virtual std::uint32_t Count() const = 0;
};

}  // namespace game
