#pragma once

#include "engine/core/Exceptions.h"

namespace game {

// The resource system's own error kind; it carries only a message.
class ResourceSystemExceptions : public engine::Exception {
public:
    using engine::Exception::Exception;
};

}  // namespace game
