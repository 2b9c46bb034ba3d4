#pragma once

#include "engine/core/Exceptions.h"

namespace game {

// A record asked for as a type it is not (a definition id of another record type).
class InvalidCastException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

}  // namespace game
