#pragma once

#include <cstdint>

namespace game {

class GameResourceBase;

// One element of a price: what is paid and how much.
class IPriceElement {
public:
    virtual ~IPriceElement() = default;
    // Null when the element names no resource.
    virtual const GameResourceBase* Res() const = 0;
    virtual std::uint32_t Count() const = 0;
};

}  // namespace game
