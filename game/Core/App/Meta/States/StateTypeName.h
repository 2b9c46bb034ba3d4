#pragma once

#include <string>

namespace game {

// The stored name of one registered record type (its TypeName, or a former name its provider still
// reads). The save-file store accepts only these names, so a name that comes from outside (the server
// copy) can never make a file of its own choosing.
struct StateTypeName {
    std::string Name;
};

}  // namespace game
