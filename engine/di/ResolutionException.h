#pragma once

#include "engine/core/Exceptions.h"

namespace engine {

// A registration is missing, a dependency cycle was found, or a registration cannot make its object.
// The message names the types involved.
class ResolutionException : public InvalidOperationException {
public:
    using InvalidOperationException::InvalidOperationException;
};

}  // namespace engine
