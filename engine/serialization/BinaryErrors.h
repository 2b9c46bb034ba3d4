#pragma once

#include "engine/core/Exceptions.h"

namespace engine {

// Every failure of the compact binary form: data that ends early, a record announcing more members
// than its type has, a union tag that names no registered subtype, a subtype written through a union
// without a tag of its own, and values the form cannot hold. Messages name the type concerned and, for
// reads, the byte offset.
class BinaryFormatException : public FormatException {
public:
    using FormatException::FormatException;
};

}  // namespace engine
