#pragma once

#include <string>

namespace game {

// The text naming this device in the saves kept on the game server.
class IConnectionSourceProvider {
public:
    virtual ~IConnectionSourceProvider() = default;
    virtual const std::string& ConnectionSource() const = 0;
};

}  // namespace game
