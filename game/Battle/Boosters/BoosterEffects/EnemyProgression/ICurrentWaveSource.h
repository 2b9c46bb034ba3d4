#pragma once

#include <optional>

namespace game {

// The global index of the wave a battle scene is playing, as its wave scenario counts it; none before the
// first wave or outside a wave battle. Registered by the scene's scenario.
class ICurrentWaveSource {
public:
    virtual ~ICurrentWaveSource() = default;
    virtual std::optional<int> CurrentWave() const = 0;
};

}  // namespace game
