#pragma once

#include <string>

#include "engine/core/TimeSpan.h"

namespace game {

// A configured thing that lasts a while (an offer, an event).
class ITimedObject {
public:
    virtual ~ITimedObject() = default;
    virtual const std::string& Id() const = 0;
    virtual engine::TimeSpan Duration() const = 0;
};

}  // namespace game
