#pragma once

namespace game {

// Marks the coefficient records of the might providers.
class IMightConfig {
public:
    virtual ~IMightConfig() = default;
};

}  // namespace game
