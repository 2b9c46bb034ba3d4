#pragma once

#include <string>

#include "engine/core/Exceptions.h"

namespace game {

// A body that is not the MessagePack the reader expects: truncated, of the wrong type, too deep or
// too long. The message names the record and field where it was found.
class MessagePackException : public engine::FormatException {
public:
    explicit MessagePackException(const std::string& message) : engine::FormatException(message) {}
};

}  // namespace game
